// Jsons/dialogs: the phrase groups parse, or the parse stops with one LoadError naming the file.
#include "engine/meta/Registry.h"
#include "fuzz/support/FuzzSupport.h"
#include "game/minigames/dialog/DialogJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const auto dialogs = DialogMinigame::locationsPhrasesCollection::Parse(
        vorn_fuzz::Text(data, size), "Jsons/dialogs.json");
    for (const auto& group : dialogs.locationsPhrases) {
      vorn_fuzz::Require(!group.phrases.empty(), "a group has phrases");
      for (const auto& phrase : group.phrases)
        vorn_fuzz::Require(!phrase.answers.empty(), "a phrase has answers");
    }
  } catch (const engine::meta::LoadError&) {
  }
  return 0;
}
