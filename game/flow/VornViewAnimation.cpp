/*
 * Passes moments of the hero's clips on to the singletons that run the game: death to
 * EndGameScreen, the end of the fall from the van to the dialog, the shawarma start to the hero's
 * controller. The two shawarma methods are a pair: the first takes input and speed away, the
 * second gives them back, so a clip that calls the first has to reach the second.
 */
#include "game/flow/VornViewAnimation.h"

#include "engine/meta/Type.h"
#include "engine/platform/Haptics.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"
#include "game/run/hero/VornController.h"
#include "game/minigames/cutscenes/Cutscene.h"
#include "game/minigames/dialog/DialogMinigame.h"
#include "game/flow/EndGameScreen.h"
#include "game/run/track/Level.h"
#include "game/base/ScreenSwitcher.h"

void VornViewAnimation::GameOver() {
  EndGameScreen::Instance()->GameOver(false);
}

void VornViewAnimation::StartDeathAnim() {
  // The fall leaves the road, so it is drawn unclipped by the road's masks.
  if (_combinedVornView) _combinedVornView->maskInteraction = engine::SpriteMaskInteraction::None;
  ScreenSwitcher::Instance()->SwitchOffAllScreens();
}

void VornViewAnimation::StopFallFromVanAnim() {
  // A run that is over opens no dialog under its result screen.
  if (VornController::Instance()->runPhase() == VornController::RunPhase::Over) return;
  engine::Haptics::Play(engine::HapticType::MediumImpact);
  ScreenSwitcher::Instance()->ShowDialog();
  // Stages count from 1 while the location's value is used as it is: value 0 asks for stage 1,
  // value 2 for stage 3.
  DialogMinigame::DialogMinigame::Instance()->ShowRandomDialogForStage(
      static_cast<int>(Level::Instance()->Location()) + 1);
}

void VornViewAnimation::StartShawarmaRunningStartAnim() {
  VornController* vorn = VornController::Instance();
  vorn->IsInputWorking = false;
  vorn->SpeedMultiplyer = 0;
  // The close-up plays beside the hero's own start clip, whose end resumes the run.
  Cutscene::Instance()->PlayBeforeShawarmaAnim();
}

void VornViewAnimation::StopShawarmaRunningStartAnim() {
  VornController* vorn = VornController::Instance();
  // Undoes both changes of the start event. The multiplier comes from the settings and not from
  // the value before the clip, which was overwritten with 0 and not kept.
  vorn->IsInputWorking = true;
  vorn->SetSpeedMultiplyer(GameResources::GetSettings().ShawarmaSpeedMultipier);
}

VORN_TYPE(VornViewAnimation) {
  t.Base<engine::Component>();
  t.Field("_combinedVornView", &VornViewAnimation::_combinedVornView);
  t.Method("GameOver", &VornViewAnimation::GameOver);
  t.Method("StartDeathAnim", &VornViewAnimation::StartDeathAnim);
  t.Method("StopFallFromVanAnim", &VornViewAnimation::StopFallFromVanAnim);
  t.Method("StartShawarmaRunningStartAnim", &VornViewAnimation::StartShawarmaRunningStartAnim);
  t.Method("StopShawarmaRunningStartAnim", &VornViewAnimation::StopShawarmaRunningStartAnim);
}
