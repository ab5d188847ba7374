// A scene file: its objects and template instances load into a dormant scene, or the load stops
// with one LoadError and leaves the scene empty.
#include "engine/core/Application.h"
#include "engine/meta/Registry.h"
#include "engine/resources/SceneFiles.h"
#include "fuzz/support/FuzzSupport.h"

namespace {
constexpr int kFuzzedScene = 99;  // no scene of the game's has this number
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const vorn_fuzz::ContentOverlay content;
  content.Write("Scenes/" + std::to_string(kFuzzedScene) + ".json", vorn_fuzz::Text(data, size));
  engine::Application app;
  engine::Scene scene(kFuzzedScene, "Fuzz");
  try {
    engine::resources::ReadSceneFile(app, content.dir(), scene);
  } catch (const engine::meta::LoadError&) {
  }
  return 0;
}
