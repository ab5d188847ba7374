/*
 * Exercises the dialog minigame from its phrase table to the end of a conversation, and the checks
 * that its content must pass on loading. The first tests play dialogs through DialogFixture: a
 * stage selects a collection, answers are tapped, scores are reported and the hero gets his
 * controls back. The later ones write a small scene and a dialogs file, load the scene and inspect
 * the resulting table, warnings or error. PhrasesCollection is static and outlives a scene, so the
 * loading tests reset it first.
 */
#include "game/minigames/dialog/DialogMinigame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/meta/Registry.h"
#include "engine/resources/SceneFiles.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/TempContent.h"

namespace {

using testing_support::DialogFixture;

// Group 0 ("S"), group 1 ("A") and group 2 ("B"); every phrase has the answers big, small and
// one of a category missing from the table.
std::string ThreeGroups() {
  // The groups differ only in location and speech, and the answer order is fixed, so index 0 is
  // always "big", 1 "small" and 2 "unknown".
  auto group = [](int location, const char* speech) {
    return std::string(R"({"location": )") + std::to_string(location) +
           R"(, "phrases": [{"npcSpeech": ")" + speech +
           R"(", "answers": [{"text": "a", "reward": "big"}, {"text": "b", "reward": "small"},
               {"text": "c", "reward": "unknown"}]}]})";
  };
  return R"({"locationsPhrases": [)" + group(0, "S") + "," + group(1, "A") + "," + group(2, "B") +
         "]}";
}

TEST(DialogMinigame, AStageWithoutItsOwnGroupDrawsFromTheSharedOne) {
  DialogFixture dialog({.phrasesJson = ThreeGroups()});
  const auto& table = *DialogMinigame::DialogMinigame::PhrasesCollection;
  // Pairs of stage and expected group. Stage 3 has no group in the table and falls back to 0.
  const std::pair<int, int> stageToGroup[] = {{1, 1}, {2, 2}, {3, 0}, {0, 0}};
  for (const auto& [stage, group] : stageToGroup) {
    dialog.minigame().ShowRandomDialogForStage(stage);
    EXPECT_EQ(dialog.minigame().selectedCollection, table.at(group)) << "stage " << stage;
    EXPECT_TRUE(dialog.minigame().isActive);
  }
}

// The lookup stops at the first match, so the second "big" row with 999 is never reached. A
// category that is not listed gives 0 instead of an error.
TEST(DialogMinigame, GetRewardGivesTheFirstRowOfACategoryAndZeroForAMissingOne) {
  DialogFixture dialog({.phrasesJson = DialogFixture::OnePhrase()});
  dialog.minigame().rewards = {{"big", 300}, {"small", 50}, {"big", 999}};
  EXPECT_EQ(dialog.minigame().GetReward("big"), 300);
  EXPECT_EQ(dialog.minigame().GetReward("small"), 50);
  EXPECT_EQ(dialog.minigame().GetReward("huge"), 0);
  EXPECT_EQ(dialog.minigame().GetReward("Big"), 0) << "categories match exactly";
}

// No frame is run after the call, so completion has to be reported from inside
// ShowRandomDialogForStage. Both hero flags are cleared beforehand to make their return visible.
TEST(DialogMinigame, WithDialogsSwitchedOffTheRunResumesAtOnce) {
  DialogFixture dialog({.phrasesJson = DialogFixture::OnePhrase()});
  GameResources::GetSettings().IsDialogMinigameActive = false;
  VornController& hero = dialog.run().hero();
  hero.IsInputWorking = false;
  hero.CanDistanceProgressIncrease = false;
  int completed = 0;
  dialog.minigame().OnDialogComplete.Add([&] { ++completed; });
  dialog.minigame().ShowRandomDialogForStage(1);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(dialog.minigame().isActive);
  EXPECT_TRUE(hero.IsInputWorking);
  EXPECT_TRUE(hero.CanDistanceProgressIncrease);
  EXPECT_FALSE(dialog.npcBalloonShown());
}

// Each exchange answered by tapping the answer at this index.
struct ExchangeCase {
  const char* name;
  int tapped;
  int scoreAdded;             // to the run's score
  // Empty when the category is missing from the table: the popup still shows "+0", but
  // OnAnswerSelected is not raised.
  std::vector<int> reported;  // through OnAnswerSelected
  const char* popup;
};

class DialogExchanges : public testing::TestWithParam<ExchangeCase> {};

// Each round waits for the answers, taps one and waits for the reply to go, since the next
// exchange starts only after that. answersCount is 0, 1 and 2 at the start of the rounds, and
// completion must not be reported before the third reply is gone.
TEST_P(DialogExchanges, ThreeExchangesScoreEachAnswerThenTheRunResumes) {
  const ExchangeCase& c = GetParam();
  DialogFixture dialog({.phrasesJson = ThreeGroups(), .maximumAnswers = 3});
  std::vector<int> reported;
  int completed = 0;
  dialog.minigame().OnAnswerSelected.Add([&](int score) { reported.push_back(score); });
  dialog.minigame().OnDialogComplete.Add([&] { ++completed; });
  VornController& hero = dialog.run().hero();
  hero.IsInputWorking = false;
  const int before = dialog.run().stats().CurrentScore();
  dialog.minigame().ShowRandomDialogForStage(1);
  for (int exchange = 0; exchange < 3; ++exchange) {
    SCOPED_TRACE(exchange);
    ASSERT_EQ(completed, 0);
    EXPECT_EQ(dialog.minigame().answersCount, exchange);
    dialog.RunUntilAnswersOffered();
    ASSERT_EQ(dialog.view().answers.size(), 3u);
    dialog.button(c.tapped).Press();
    // The popup is read one frame after the tap.
    dialog.run().RunFrame();
    EXPECT_EQ(dialog.LastPopupText(), c.popup);
    dialog.RunUntilReplyGone();
  }
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(dialog.minigame().isActive);
  EXPECT_EQ(dialog.minigame().answersCount, 3);
  std::vector<int> expected;
  // One copy of the reported scores per exchange: 300, 300, 300 for "Big", and an empty list for
  // the missing category. The score check below follows the same pattern, 3 * 300 = 900.
  for (int i = 0; i < 3; ++i) expected.insert(expected.end(), c.reported.begin(), c.reported.end());
  EXPECT_EQ(reported, expected);
  EXPECT_EQ(dialog.run().stats().CurrentScore() - before, 3 * c.scoreAdded);
  EXPECT_TRUE(hero.IsInputWorking);
}

INSTANTIATE_TEST_SUITE_P(Categories, DialogExchanges,
                         testing::Values(ExchangeCase{"Big", 0, 300, {300}, "+300"},
                                         ExchangeCase{"Small", 1, 50, {50}, "+50"},
                                         ExchangeCase{"MissingFromTheTable", 2, 0, {}, "+0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Content that cannot be played refuses to load ---

struct BadContentCase {
  const char* name;
  const char* dialogs;
  const char* message;  // after "Jsons/dialogs.json: "
};

// A view of two answer buttons and a table of the categories "big" and "small".
void WriteDialogScene(testing_support::TempContent& content) {
  content.Write("Scenes/2.json", R"({"objects": [
      {"name": "View", "id": "view", "components": [
        {"type": "DialogMinigameWidget", "fields": {"answersWidgets": ["a1", "a2"]}}],
       "children": [{"name": "A1", "id": "a1", "components": [{"type": "DialogAnswerWidget"}]},
                    {"name": "A2", "id": "a2", "components": [{"type": "DialogAnswerWidget"}]}]},
      {"name": "DialogMinigame", "components": [{"type": "DialogMinigame", "fields": {
        "widget": "view", "rewards": [{"Id": "big", "Score": 1}, {"Id": "small", "Score": 0}]}}]}
    ]})");
}

class DialogContentChecks : public testing::TestWithParam<BadContentCase> {};

TEST_P(DialogContentChecks, TheGameSceneDoesNotLoadAndTheMessageNamesTheFileAndTheField) {
  engine::Application app;
  testing_support::TempContent content;
  engine::resources::InstallSceneSource(app, content.dir());
  // Starting from an empty table gives the check after the failed load its meaning: a value there
  // could only come from this load.
  DialogMinigame::DialogMinigame::PhrasesCollection.reset();
  WriteDialogScene(content);
  content.Write("Jsons/dialogs.json", GetParam().dialogs);
  try {
    app.scenes().LoadSceneNow(2);
    // Reached only if no LoadError was thrown. An exception of another type is not caught here and
    // fails the test as well.
    FAIL() << "the scene loaded";
  } catch (const engine::meta::LoadError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("Scenes/2.json"), std::string::npos) << message;
    EXPECT_NE(message.find(std::string("Jsons/dialogs.json: ") + GetParam().message),
              std::string::npos)
        << message;
  }
  EXPECT_FALSE(DialogMinigame::DialogMinigame::PhrasesCollection.has_value())
      << "nothing half-built is kept";
  EXPECT_EQ(engine::FindObject("DialogMinigame"), nullptr);
}

// These macros build JSON by joining adjacent string literals, so phrases, answers and rewards
// must be literals, while `location` is a bare number that # turns into text. GROUP(0,
// PHRASE(ANSWER("big"))) gives location 0 with one phrase "x" and one answer "t". Several items
// are joined with a "," literal, which the preprocessor does not take for an argument separator.
#define PHRASE(answers) R"({"npcSpeech": "x", "answers": [)" answers "]}"
#define ANSWER(reward) R"({"text": "t", "reward": ")" reward R"("})"
#define GROUP(location, phrases) R"({"location": )" #location R"(, "phrases": [)" phrases "]}"
#define FILE_OF(groups) R"({"locationsPhrases": [)" groups "]}"

// A group without a location counts as the shared group 0, and absent texts or rewards read as
// empty strings. Unlisted categories are allowed and only produce warnings.
TEST(DialogContent, WhatTheFormatAllowsLoads) {
  engine::Application app;
  testing_support::TempContent content;
  engine::resources::InstallSceneSource(app, content.dir());
  DialogMinigame::DialogMinigame::PhrasesCollection.reset();
  WriteDialogScene(content);
  // Only the lists are given; a group without phrases of its own; a category not in the table.
  content.Write("Jsons/dialogs.json", R"({"locationsPhrases": [
      {"phrases": [{"answers": [{"reward": "secret"}, {}]}]},
      {"location": 2, "phrases": []},
      {"location": 3, "phrases": [{"npcSpeech": "x", "answers": [{"text": "t", "reward": "secret"}]}]}]})");
  // The capture has to exist before the scene loads, because the warnings are written during
  // loading.
  engine::LogCapture log;
  app.scenes().LoadSceneNow(2);
  const auto& table = *DialogMinigame::DialogMinigame::PhrasesCollection;
  const auto& shared = *table.at(0)->GetAllPhrases().at(0);
  EXPECT_EQ(shared.NpcText, "");
  EXPECT_EQ(shared.Answers.at(1)->Text(), "");
  EXPECT_EQ(shared.Answers.at(1)->RewardCategory(), "");
  EXPECT_EQ(table.at(2)->GetAllPhrases(), table.at(0)->GetAllPhrases()) << "the shared ones serve";
  // Its own phrase plus the shared one.
  EXPECT_EQ(table.at(3)->GetAllPhrases().size(), 2u);
  std::vector<std::string> warnings;
  for (const auto& line : log.Lines())
    if (line.level == engine::LogLevel::Warning) warnings.push_back(line.text);
  // "secret" is used in group 0 and again in group 3, but only the first use is reported. The
  // empty category of the second answer counts as a category of its own.
  EXPECT_EQ(warnings, (std::vector<std::string>{
                          "Jsons/dialogs.json: group 0, phrases[0].answers[0].reward: \"secret\" "
                          "is not a category of the rewards table; its answers are worth 0",
                          "Jsons/dialogs.json: group 0, phrases[0].answers[1].reward: \"\" is not "
                          "a category of the rewards table; its answers are worth 0"}))
      << "each category once";
  // Leaves no table behind for a later test, since the static would outlive this scene.
  DialogMinigame::DialogMinigame::PhrasesCollection.reset();
}

// Each case has one defect, and the expected text gives the path to it with indices counted from
// 0. Empty groups are not wrong in themselves: they fail only where a stage would have nothing to
// draw. In NoPhraseForAStageWithoutAGroup, group 1 has a phrase, but stage 2 would depend on the
// empty shared group.
INSTANTIATE_TEST_SUITE_P(
    BadInput, DialogContentChecks,
    testing::Values(
        BadContentCase{"Malformed", R"({"locationsPhrases": [)", "JSON syntax error at line 1"},
        BadContentCase{"NoGroupList", R"({"groups": []})", "locationsPhrases: missing"},
        BadContentCase{"NoPhraseForAGroup", FILE_OF(GROUP(0, "") "," GROUP(1, "")),
                       "locationsPhrases[1].phrases: group 1 has no phrase, and the shared group "
                       "0 has none either"},
        BadContentCase{"NoPhraseForAStageWithoutAGroup",
                       FILE_OF(GROUP(0, "") "," GROUP(1, PHRASE(ANSWER("big")))),
                       "locationsPhrases: the shared group 0 has no phrase, and stage 2 has no "
                       "group of its own"},
        BadContentCase{"NoPhraseList", FILE_OF(R"({"location": 0})"),
                       "locationsPhrases[0].phrases: missing"},
        BadContentCase{"MistypedText",
                       FILE_OF(GROUP(0, R"({"npcSpeech": 5, "answers": [{"reward": "big"}]})")),
                       "locationsPhrases[0].phrases[0].npcSpeech: expected a text"},
        BadContentCase{"PhraseWithoutAnswers", FILE_OF(GROUP(0, PHRASE(""))),
                       "locationsPhrases[0].phrases[0].answers: a phrase needs at least one"},
        BadContentCase{"MoreAnswersThanButtons",
                       FILE_OF(GROUP(0, PHRASE(ANSWER("big") "," ANSWER("big") "," ANSWER("big")))),
                       "group 0, phrases[0].answers: 3 answers, but the dialog view has 2"},
        BadContentCase{"SharedGroupNotFirst",
                       FILE_OF(GROUP(1, PHRASE(ANSWER("big"))) "," GROUP(0, PHRASE(ANSWER("big")))),
                       "locationsPhrases[0].location: the shared group 0 must come first"},
        BadContentCase{"NoSharedGroup", FILE_OF(""),
                       "locationsPhrases: the shared group 0 is missing"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
