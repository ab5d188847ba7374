// A data file of any asset type (settings, upgrades, bonus combinations, sounds, animation clips
// and controllers, sprites, object templates) read by the resource cache: it loads, or the load
// stops with one LoadError; a template copies like one placed in a scene. The assets the file
// names come from the game's content.
#include "engine/core/Application.h"
#include "engine/meta/Instantiate.h"
#include "engine/meta/Registry.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/resources/ResourceCache.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const vorn_fuzz::ContentOverlay content;
  content.Write("Fuzz/Input.json", vorn_fuzz::Text(data, size));
  engine::Application app;  // a fresh cache: the file is read again
  std::shared_ptr<engine::ObjectTemplate> templ;
  try {
    // A file of another type is read whole before the wanted type is checked.
    templ = std::static_pointer_cast<engine::ObjectTemplate>(
        engine::resources::ResourceCache::Of(app).Load(content.dir(), "Fuzz/Input",
                                                       typeid(engine::ObjectTemplate)));
  } catch (const engine::meta::LoadError&) {
    return 0;
  }
  engine::Scene scene(98, "Fuzz");
  engine::meta::CopyDormant(templ->root(), scene, nullptr);
  return 0;
}
