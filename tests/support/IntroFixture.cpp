#include "tests/support/IntroFixture.h"

#include "engine/core/World.h"
#include "game/base/RunState.h"
#include "game/flow/GlobalGameManager.h"

namespace testing_support {

namespace {

constexpr const char* kGroups[] = {"Menu", "Gameplay"};

void AddThemes(engine::GameObject& object) {
  auto& audio = object.AddComponent<AudioManager>();
  for (const char* name : {"MainTheme", "MenuTheme"}) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->length = 60;
    audio.sounds.push_back({name, clip, 1, 1, 0, true, {}});
  }
}

void AddScreens(engine::Scene& scene, engine::GameObject& root) {
  auto& switcher = root.AddComponent<ScreenSwitcher>();
  for (const char* name : kGroups) {
    engine::GameObject& group = scene.CreateDormant(name, &root.transform());
    group.SetActive(false);
    switcher._allSwitchableObjects.push_back(&group);
    (name == std::string("Menu") ? switcher._menu : switcher._gameplay).push_back(&group);
  }
}

}  // namespace

IntroFixture::IntroFixture() {
  IntroScreen::IsMenu = true;  // as at a launch; other fixtures leave it as their run ended
  RunFixture::Options options;
  options.addToScene = &IntroFixture::BuildScene;
  options.addPersistent = [](engine::GameObject& object) {
    object.AddComponent<GlobalGameManager>();
  };
  _run = std::make_unique<RunFixture>(std::move(options));
}

IntroFixture::~IntroFixture() {
  _run.reset();
  RunState::quickIntro = false;
  IntroScreen::IsMenu = true;
}

// Dormant objects, so that every creation step sees its object complete; the scene load wakes
// them.
void IntroFixture::BuildScene(engine::Scene& scene) {
  AddScreens(scene, scene.CreateDormant("Screens"));
  AddThemes(scene.CreateDormant("AudioManager"));
  scene.CreateDormant("Spawner").AddComponent<PatternsSpawner>().ResetAllNeededPatterns(
      LocationType::Center, 0);
  engine::GameObject& introObject = scene.CreateDormant("Intro");
  auto& intro = introObject.AddComponent<IntroScreen>();
  intro._introCutsceneView = &scene.CreateDormant("IntroCutscene", &introObject.transform());
}

std::string IntroFixture::shownGroups() const {
  std::string shown;
  for (const char* name : kGroups)
    if (engine::FindObject(name)) shown += (shown.empty() ? "" : ",") + std::string(name);
  return shown;
}

void IntroFixture::Reload() {
  // Loads and start steps share a frame, so the new intro has started once it can be found.
  const engine::Ref<IntroScreen> old = engine::FindObjectOfType<IntroScreen>();
  GlobalGameManager::Instance()->ToGame();
  for (int frame = 0; frame < 10 && (old.Get() || !engine::FindObjectOfType<IntroScreen>());
       ++frame)
    _run->RunFrame();
}

}  // namespace testing_support
