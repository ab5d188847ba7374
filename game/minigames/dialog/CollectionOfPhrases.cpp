/*
 * Deals phrases like cards from a deck: AllKeys holds the indices still to draw, UsedKeys those
 * already drawn, and between them they cover each index into Phrases once.
 */
#include "game/minigames/dialog/CollectionOfPhrases.h"

#include <stdexcept>

#include "engine/core/Random.h"

namespace DialogMinigame {

CollectionOfPhrases::CollectionOfPhrases(const phrasesCollection& group) {
  std::vector<std::shared_ptr<Phrase>> own;
  own.reserve(group.phrases.size());
  for (const phrase& each : group.phrases) own.push_back(std::make_shared<Phrase>(each));
  AddPhrases(own);
}

std::shared_ptr<Phrase> CollectionOfPhrases::GetRandomPhrase() {
  // With three phrases, the fourth draw finds AllKeys empty and takes the three used indices back,
  // so the last phrase of one cycle can also open the next.
  if (AllKeys.empty()) {
    AllKeys.insert(AllKeys.end(), UsedKeys.begin(), UsedKeys.end());
    UsedKeys.clear();
  }
  if (AllKeys.empty()) throw std::logic_error("a collection of phrases without phrases");
  const int position = engine::Random::Range(0, static_cast<int>(AllKeys.size()));
  const int key = AllKeys[position];
  AllKeys.erase(AllKeys.begin() + position);
  UsedKeys.push_back(key);
  return Phrases[key];
}

void CollectionOfPhrases::AddPhrases(const std::vector<std::shared_ptr<Phrase>>& phrases) {
  for (const auto& each : phrases) {
    // The size before the push is the index the phrase is about to get.
    AllKeys.push_back(static_cast<int>(Phrases.size()));
    Phrases.push_back(each);
  }
}

}  // namespace DialogMinigame
