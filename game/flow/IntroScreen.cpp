/*
 * Opens the game scene on the menu and, with RunState::quickIntro set, moves on at once to
 * gameplay and StartGame. Otherwise the hero is told to wait until something calls StartGame, as
 * IntroAnimation::FinishIntro does.
 */
#include "game/flow/IntroScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/meta/Type.h"
#include "game/flow/GlobalGameManager.h"
#include "game/run/hero/VornController.h"
#include "game/run/track/PatternsSpawner.h"
#include "game/base/AudioManager.h"
#include "game/base/RunState.h"
#include "game/base/ScreenSwitcher.h"

void IntroScreen::OnCreate() {
  ScreenSwitcher::Instance()->ShowMenu();
  engine::Time::SetTimeScale(1);
}

void IntroScreen::OnStart() {
  if (RunState::quickIntro) {
    ScreenSwitcher::Instance()->ShowGameplay();
    StartGame();
  }
  if (VornController* hero = VornController::Instance()) {
    // After a quick start the hero has already been told to run by StartGame above, so he must not
    // be told to wait again.
    if (!RunState::quickIntro) hero->WaitForStart();
  } else
    engine::Log::Warning("IntroScreen: the game scene has no hero");
  AudioManager::Instance()->Play(RunState::quickIntro ? "MainTheme" : "MenuTheme");
}

void IntroScreen::StartGame() {
  if (engine::GameObject* view = _introCutsceneView.Get()) view->SetActive(false);
  PatternsSpawner::Instance()->StartSpawning();
  // Without a manager the spawner still runs and IsMenu is still cleared, but the hero is not
  // started.
  if (GlobalGameManager* manager = GlobalGameManager::Instance())
    manager->StartRun();
  else
    engine::Log::Warning("IntroScreen: no game manager to start the run");
  IsMenu = false;
}

VORN_TYPE(IntroScreen) {
  t.Base<engine::Component>();
  t.Field("OnIntroStart", &IntroScreen::OnIntroStart);
  t.Field("_introCutsceneView", &IntroScreen::_introCutsceneView);
  t.Method("StartIntro", &IntroScreen::StartIntro);
  t.Method("StartGame", &IntroScreen::StartGame);
}
