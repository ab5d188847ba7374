// An object template file: it loads (its tree, its components' load checks) and copies like any
// template placed in a scene, or the load stops with one LoadError.
#include "engine/core/Application.h"
#include "engine/meta/Instantiate.h"
#include "engine/meta/Registry.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/resources/ResourceCache.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vorn_fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const vorn_fuzz::ContentOverlay content;
  content.Write("Fuzz/Input.json", vorn_fuzz::Text(data, size));
  engine::Application app;
  std::shared_ptr<engine::ObjectTemplate> templ;
  try {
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
