/*
 * Hands the scene over from the intro to the run: FinishIntro starts the main theme, starts the
 * run through IntroScreen, shows the objects hidden at the start and switches to the gameplay
 * screen. It leaves the menu theme playing, so an animation that ends in FinishIntro has to call
 * StopMenuTheme as well. TrySkipIntro does both in one call.
 */
#include "game/flow/IntroAnimation.h"

#include "engine/meta/Type.h"
#include "engine/platform/Haptics.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"
#include "game/base/AudioManager.h"
#include "game/flow/IntroScreen.h"
#include "game/base/ScreenSwitcher.h"

void IntroAnimation::FinishIntro() {
  AudioManager::Instance()->Play("MainTheme");
  IntroScreen::Instance()->StartGame();
  SwitchObjects(true);
  ScreenSwitcher::Instance()->ShowGameplay();
}

void IntroAnimation::StopMenuTheme() {
  AudioManager::Instance()->Stop("MenuTheme");
}

void IntroAnimation::TrySkipIntro() {
  if (GameResources::GetSettings().IsIntroCutsceneActive) return;  // it plays and finishes itself
  FinishIntro();
  StopMenuTheme();
}

void IntroAnimation::PlayHeavyHaptic() {
  engine::Haptics::Play(engine::HapticType::HeavyImpact);
}

void IntroAnimation::PlayMediumHaptic() {
  engine::Haptics::Play(engine::HapticType::MediumImpact);
}

void IntroAnimation::PlayLightHaptic() {
  engine::Haptics::Play(engine::HapticType::LightImpact);
}

void IntroAnimation::SwitchObjects(bool shown) {
  // An entry that yields no object is skipped and the others still switch.
  for (const auto& object : _switchingObjects)
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

VORN_TYPE(IntroAnimation) {
  t.Base<engine::Component>();
  t.Field("_switchingObjects", &IntroAnimation::_switchingObjects);
  t.Method("FinishIntro", &IntroAnimation::FinishIntro);
  t.Method("StopMenuTheme", &IntroAnimation::StopMenuTheme);
  t.Method("TrySkipIntro", &IntroAnimation::TrySkipIntro);
  t.Method("PlayHeavyHaptic", &IntroAnimation::PlayHeavyHaptic);
  t.Method("PlayMediumHaptic", &IntroAnimation::PlayMediumHaptic);
  t.Method("PlayLightHaptic", &IntroAnimation::PlayLightHaptic);
}
