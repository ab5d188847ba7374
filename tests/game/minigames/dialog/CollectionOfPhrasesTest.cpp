/*
 * Checks how parsed phrase groups become one collection per location, and how a collection deals
 * out its phrases at random without repeats. The same small JSON table feeds both tests. Drawing
 * moves keys from AllKeys to UsedKeys, and that state stays in the collection between draws.
 */
#include "game/minigames/dialog/CollectionOfPhrases.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "game/minigames/dialog/DialogMinigame.h"

namespace {

using DialogMinigame::CollectionOfPhrases;
using DialogMinigame::locationsPhrasesCollection;

// Group 0 holds the shared phrase S; group 1 its own A and B; group 2 is listed twice.
const char* kGroups = R"({"locationsPhrases": [
  {"location": 0, "phrases": [{"npcSpeech": "S", "answers": [{"text": "s", "reward": "big"}]}]},
  {"location": 1, "phrases": [{"npcSpeech": "A", "answers": [{"text": "a", "reward": "big"}]},
                              {"npcSpeech": "B", "answers": [{"text": "b", "reward": "big"}]}]},
  {"location": 2, "phrases": [{"npcSpeech": "C", "answers": [{"text": "c", "reward": "big"}]}]},
  {"location": 2, "phrases": [{"npcSpeech": "D", "answers": [{"text": "d", "reward": "big"}]}]}]})";

// Each phrase is a single letter, so the joined string shows both content and order.
std::string Texts(const CollectionOfPhrases& collection) {
  std::string texts;
  for (const auto& phrase : collection.GetAllPhrases()) texts += phrase->NpcText;
  return texts;
}

// Four groups give three entries because location 2 occurs twice: its first group supplies C, and
// D is dropped. Location 1 becomes A, B and then the shared S.
TEST(CollectionOfPhrases, ALocationHoldsItsOwnPhrasesThenTheSharedOnesAndALaterDuplicateIsIgnored) {
  const auto table = DialogMinigame::DialogMinigame::BuildPhrasesCollection(
      locationsPhrasesCollection::Parse(kGroups, "test"));
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(Texts(*table.at(0)), "S");
  EXPECT_EQ(Texts(*table.at(1)), "ABS");
  EXPECT_EQ(Texts(*table.at(2)), "CS");
  EXPECT_EQ(table.at(1)->GetAllPhrases()[2], table.at(0)->GetAllPhrases()[0])
      << "the shared phrase is the same object in every collection";
}

TEST(CollectionOfPhrases, EveryPhraseComesOnceACycleBeforeAnyRepeats) {
  engine::Application app;
  const auto table = DialogMinigame::DialogMinigame::BuildPhrasesCollection(
      locationsPhrasesCollection::Parse(kGroups, "test"));
  CollectionOfPhrases& stage1 = *table.at(1);
  // The collection is not rebuilt for each seed, so every pass must end on a finished cycle. Three
  // draws empty AllKeys, the fourth refills it and leaves 1 key used and 2 free, and two more
  // finish that cycle.
  for (unsigned long long seed = 1; seed <= 20; ++seed) {
    engine::Random::Seed(seed);
    std::multiset<std::string> cycle;
    for (int draw = 0; draw < 3; ++draw) cycle.insert(stage1.GetRandomPhrase()->NpcText);
    EXPECT_EQ(cycle, (std::multiset<std::string>{"A", "B", "S"})) << "seed " << seed;
    EXPECT_TRUE(stage1.AllKeys.empty());
    stage1.GetRandomPhrase();
    EXPECT_EQ(stage1.UsedKeys.size(), 1u) << "the fourth draw starts a new cycle";
    EXPECT_EQ(stage1.AllKeys.size(), 2u);
    stage1.GetRandomPhrase();
    stage1.GetRandomPhrase();  // end that cycle too
  }
}

}  // namespace
