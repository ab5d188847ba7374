// prefs.json as it comes from the disk: the store loads it or sets it aside and starts empty;
// either way every getter answers and the store writes itself back.
#include "engine/platform/PreferenceStore.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const vorn_fuzz::TempFolder folder;
  const std::filesystem::path file = folder.path() / "prefs.json";
  vorn_fuzz::WriteFile(file, vorn_fuzz::Text(data, size));
  engine::PreferenceStore store(file);
  for (const char* key : {"saved_email", "saved_score", "MusicVolume", "HandControlOrientation"}) {
    store.GetString(key);
    store.GetInt(key);
    store.GetFloat(key);
  }
  store.SetInt("Rounds", store.GetInt("Rounds") + 1);
  engine::PreferenceStore reread(file);
  vorn_fuzz::Require(reread.GetInt("Rounds") == store.GetInt("Rounds"), "a written value reads back");
  return 0;
}
