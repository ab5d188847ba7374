// The phrases one stage's dialogs draw from, without repetition: every phrase comes once before
// any comes again, and then a new cycle starts.
#pragma once

#include <memory>
#include <vector>

#include "game/minigames/dialog/DialogJson.h"
#include "game/minigames/dialog/Phrase.h"

namespace DialogMinigame {

class CollectionOfPhrases {
 public:
  explicit CollectionOfPhrases(const phrasesCollection& group);

  // Throws std::logic_error on a collection without phrases, which the loader never builds.
  std::shared_ptr<Phrase> GetRandomPhrase();
  // Appends phrases (shared with other collections) to the current cycle; for loading only.
  void AddPhrases(const std::vector<std::shared_ptr<Phrase>>& phrases);
  const std::vector<std::shared_ptr<Phrase>>& GetAllPhrases() const { return Phrases; }

  std::vector<std::shared_ptr<Phrase>> Phrases;
  std::vector<int> UsedKeys;  // drawn in the current cycle
  std::vector<int> AllKeys;   // still to draw in the current cycle
};

}  // namespace DialogMinigame
