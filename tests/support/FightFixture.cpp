/*
 * Builds a fight scene for tests. The constructor hands AddToScene to the run fixture as a
 * callback, which creates the sounds, the screens, the level, the fight and the cutscene stage;
 * then SetRobberLists overwrites the robbers' values. A test calls StartFight next, and taps after
 * it. Objects whose components need complete data are kept inactive while they are filled.
 */
#include "tests/support/FightFixture.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "tests/support/AudioClips.h"
#include "game/run/track/Level.h"

namespace testing_support {

FightFixture::FightFixture() {
  RunFixture::Options options;
  // The callback runs while RunFixture is still being constructed, so `_run` is null then and
  // AddToScene must not use it.
  options.addToScene = [this](engine::Scene&) { AddToScene(); };
  _run = std::make_unique<RunFixture>(options);
  SetRobberLists();
}

// Gives each robber one-entry lists, 100 HP and 10 seconds. It needs the fight to exist and has to
// run before a fight starts.
void FightFixture::SetRobberLists() {
  for (const engine::Ref<RobberController>& robber : fight()._robbers) {
    robber->healthInLevels = {kHp};
    robber->timeInLevels = {kSeconds};
  }
}

// The flag is static and would otherwise carry over into the next test in the same process.
FightFixture::~FightFixture() {
  Minigame::IsMinigame = false;
}

void FightFixture::ReloadScene() {
  engine::LoadScene(RunFixture::kGameScene);
  // The frames let the load take place; only then are there new robbers, which carry the
  // template's own lists until these are replaced.
  _run->RunFrames(2);
  SetRobberLists();
}

void FightFixture::AddToScene() {
  AddAudio();
  AddScreens();
  engine::CreateObject("Level").AddComponent<Level>();
  const auto fight = engine::resources::Load<engine::ObjectTemplate>("Prefabs/Game/Fight");
  engine::Instantiate(fight->root());
  engine::GameObject& stage = engine::CreateObject("Cutscene");
  // Inactive while it is put together, so that the cutscene wakes with its animator and controller
  // already there.
  stage.SetActive(false);
  stage.AddComponent<engine::Animator>().controller =
      engine::resources::Load<engine::AnimatorController>("Animations/Cutscene/Cutscene");
  stage.AddComponent<Cutscene>();
  stage.SetActive(true);
}

void FightFixture::AddAudio() {
  engine::GameObject& object = engine::CreateObject("AudioManager");
  // The manager wakes only at the end, when its lists are complete; here no explicit
  // InitializeSounds call is made.
  object.SetActive(false);
  auto& audio = object.AddComponent<AudioManager>();
  for (const char* name : {"MainTheme", "FightMinigameTheme", "Victory", "Defeat", "BeforeFight",
                           "KnockOutDoor", "ShawarmaRunElectricNoise"})
    audio.sounds.push_back({name, ClipOfLength(60), 1, 1, 0, true, {}});
  audio.sounds.push_back(
      {"BeforeMinigameEnd", ClipOfLength(kWarningClipSeconds), 1, 1, 0, false, {}});
  audio.complexSounds.push_back(
      {"FightTap", 1, 1, 0, {ClipOfLength(0.1f), ClipOfLength(0.1f)}, {}});
  object.SetActive(true);
}

void FightFixture::AddScreens() {
  engine::GameObject& root = engine::CreateObject("Screens");
  root.SetActive(false);
  auto& switcher = root.AddComponent<ScreenSwitcher>();
  // Pairs each object name with the switcher list it belongs in, through a pointer to member, so
  // one loop can fill all four.
  const std::pair<const char*, ScreenSwitcher::Group ScreenSwitcher::*> groups[] = {
      {"Intro", &ScreenSwitcher::_intro},
      {"Gameplay", &ScreenSwitcher::_gameplay},
      {"Minigame", &ScreenSwitcher::_minigame},
      {"Dialog", &ScreenSwitcher::_dialog}};
  for (auto [name, member] : groups) {
    engine::GameObject& object = engine::CreateObject(name, &root.transform());
    (switcher.*member).push_back(&object);
    // Every object is listed twice, in its own group and in the list of all switchable objects.
    switcher._allSwitchableObjects.push_back(&object);
  }
  root.SetActive(true);
  switcher.ShowGameplay();
}

// Searches below the active root instead of by a global name, since a group may be hidden. The
// name must be one of those made in AddScreens.
engine::GameObject& FightFixture::group(const std::string& name) {
  return engine::FindObject("Screens")->transform().Find(name)->gameObject();
}

// A sound without a source counts as not playing.
bool FightFixture::Playing(const std::string& sound) {
  const engine::AudioSource* source = AudioManager::Instance()->SoundSource(sound);
  return source && source->isPlaying();
}

void FightFixture::StartFight() {
  fight().StartMiniGame();
  // The limit of 300 frames ends the wait if the cutscene never finishes, so a test fails on its
  // own checks and does not hang.
  for (int frame = 0; frame < 300 && !fight()._hasCutsceneFinished; ++frame) _run->RunFrame();
}

void FightFixture::Tap(engine::Vec2 pixels) {
  _run->TouchBegan(0, pixels);
  _run->RunFrame();
  _run->TouchEnded(0, pixels);
  _run->RunFrame();
}

}  // namespace testing_support
