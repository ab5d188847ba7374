// The records "Jsons/dialogs" is read into, as the file lays them out: phrase groups by location,
// each phrase with its answers. Keys match without regard to letter case; other keys are ignored.
// Only "phrases" and "answers" must be present; the texts default to empty, the location to 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace DialogMinigame {

struct answer {
  std::string text;
  std::string reward;  // a reward category of the score table
};

struct phrase {
  std::string npcSpeech;
  std::vector<answer> answers;
};

struct phrasesCollection {
  int location = 0;  // 0: shared by every location; 1..3: a stage (location + 1)
  std::vector<phrase> phrases;
};

struct locationsPhrasesCollection {
  std::vector<phrasesCollection> locationsPhrases;

  // Throws meta::LoadError naming `fileName` and the field at fault: a syntax error, a missing
  // list, a mistyped key or a phrase without answers.
  static locationsPhrasesCollection Parse(const std::string& text, std::string_view fileName);
};

}  // namespace DialogMinigame
