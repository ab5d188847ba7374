#include "game/flow/PausePanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "game/flow/GlobalGameManager.h"
#include "game/minigames/dialog/DialogMinigame.h"
#include "game/minigames/fight/Minigame.h"
#include "game/flow/EndGameScreen.h"
#include "game/screens/rewards/RewardScreen.h"
#include "game/base/AudioManager.h"
#include "game/flow/IntroScreen.h"
#include "game/base/ScreenSwitcher.h"

namespace {

// The sounds a pause holds at their playback position, in the order they are paused.
constexpr const char* kHeldSounds[] = {"ShawarmaEnd", "ShawarmaRunElectricNoise", "MainTheme",
                                       "FightMinigameTheme", "BeforeMinigameEnd"};

void PauseSound(const char* name) {
  if (engine::AudioSource* source = AudioManager::Instance()->SoundSource(name)) source->Pause();
}

// Only a paused source goes on, so sounds that were silent at the pause stay silent.
void UnPauseSound(const char* name) {
  if (engine::AudioSource* source = AudioManager::Instance()->SoundSource(name)) source->UnPause();
}

// Looked up rather than through the singleton's accessor, which would create a dialog controller
// in a scene that has none.
bool DialogActive() {
  const auto* dialog = engine::FindObjectOfType<DialogMinigame::DialogMinigame>();
  return dialog && dialog->isActive;
}

}  // namespace

void PausePanel::Toggle() {
  const engine::GameObject* button = _pauseButton.Get();
  SetState(button && button->activeInHierarchy());
}

void PausePanel::SetState(bool v) {
  // Always, also when resuming: the resume branch then moves on, leaving pause as the previous.
  ScreenSwitcher::Instance()->ShowPause();
  RunState::paused = v;
  if (v)
    Pause();
  else
    Resume();
}

void PausePanel::PauseRun() {
  const auto* switcher = engine::FindObjectOfType<ScreenSwitcher>();
  if (!RunState::paused && switcher && switcher->ShowsRun()) SetState(true);
}

void PausePanel::Pause() {
  engine::Time::SetTimeScale(0);
  RewardScreen::Instance()->UpdateRewardScreen();
  AudioManager::Instance()->Play("MenuTheme");
  for (const char* name : kHeldSounds) PauseSound(name);
  // A paused game may be closed or killed next.
  if (GlobalGameManager* manager = GlobalGameManager::Instance()) manager->Save();
}

void PausePanel::Resume() {
  engine::Time::SetTimeScale(1);
  AudioManager::Instance()->Stop("MenuTheme");
  ScreenSwitcher& switcher = *ScreenSwitcher::Instance();
  if (Minigame::IsMinigame) {
    switcher.ShowMinigame();
    UnPauseSound("FightMinigameTheme");
    UnPauseSound("BeforeMinigameEnd");
  } else if (DialogActive()) {
    switcher.ShowDialog();
    UnPauseSound("MainTheme");
  } else {
    switcher.ShowGameplay();
    UnPauseSound("ShawarmaEnd");
    UnPauseSound("ShawarmaRunElectricNoise");
    UnPauseSound("MainTheme");
  }
}

void PausePanel::Home() {
  RunState::quickIntro = false;
  SaveScore();
  AudioManager::Instance()->Stop("MainTheme");
  GlobalGameManager::Instance()->ToGame();
}

void PausePanel::Replay() {
  SaveScore();
  AudioManager::Instance()->Stop("MainTheme");
  RunState::quickIntro = true;  // the reloaded scene skips the menu
  GlobalGameManager::Instance()->ToGame();
}

void PausePanel::SaveScore() {
  if (EndGameScreen* endGame = engine::FindObjectOfType<EndGameScreen>(true)) endGame->BookRun();
}

VORN_TYPE(PausePanel) {
  t.Base<engine::Component>();
  t.Field("_pauseButton", &PausePanel::_pauseButton);
  t.Method("Toggle", &PausePanel::Toggle);
  t.Method("SetState", &PausePanel::SetState);
  t.Method("Home", &PausePanel::Home);
  t.Method("Replay", &PausePanel::Replay);
}
