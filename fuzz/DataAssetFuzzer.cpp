// A data file of any asset type (settings, upgrades, bonus combinations, sounds, animation clips
// and controllers, sprites, templates) read by the resource cache: it loads, or the load stops
// with one LoadError. The assets it names come from the game's content.
#include "engine/core/Application.h"
#include "engine/meta/Registry.h"
#include "engine/resources/ResourceCache.h"
#include "fuzz/support/FuzzSupport.h"
#include "game/Settings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vorn_fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const vorn_fuzz::ContentOverlay content;
  content.Write("Fuzz/Input.json", vorn_fuzz::Text(data, size));
  engine::Application app;  // a fresh cache: the file is read again
  try {
    // Whatever type the file names is read whole before the wanted type is checked.
    engine::resources::ResourceCache::Of(app).Load(content.dir(), "Fuzz/Input", typeid(Settings));
  } catch (const engine::meta::LoadError&) {
  }
  return 0;
}
