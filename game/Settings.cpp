/*
 * Derives the game speed and the star counts from the tunable values, and registers those values
 * under string names. Speed grows with the loop number, which comes from the running
 * VornController; stars come from counting milestones against a score.
 */
#include "game/Settings.h"

#include <algorithm>

#include "engine/meta/Type.h"
#include "game/VornController.h"

namespace {

// The lists are ascending, so the count of reached milestones is the last one reached.
int MilestonesReached(const std::vector<int>& milestones, int score) {
  // A score equal to a milestone reaches it: with 100, 200 and 300, a score of 200 gives 2. An
  // empty list gives 0.
  return static_cast<int>(
      std::count_if(milestones.begin(), milestones.end(), [score](int m) { return m <= score; }));
}

}  // namespace

// The growth is linear, not compounded: a base of 10 and an extra of 0.1 give 10 at loop 0 and 13
// at loop 3.
float Settings::GameSpeedAtLoop(int loop) const {
  return BaseGameSpeed * (ExtraSpeedForRound * static_cast<float>(loop) + 1);
}

// Without a controller instance the loop counts as 0, which gives the plain base speed.
float Settings::GameSpeed() const {
  const VornController* vorn = VornController::Instance();
  return GameSpeedAtLoop(vorn ? vorn->CurrentLoop.State() : 0);
}

int Settings::GetOverallScoreStars(int score) const {
  return MilestonesReached(OverallScoreMilestones, score);
}

int Settings::GetBestScoreStars(int score) const {
  return MilestonesReached(BestScoreMilestones, score);
}

// Each string is a name of its own, separate from the C++ member, so a renamed member keeps its
// registered name until the string changes too. A header attribute sits on the first field of its
// group.
VORN_TYPE(Settings) {
  t.Field("IsCheatsDisabled", &Settings::IsCheatsDisabled, {"header:Debug switchers"});
  t.Field("IsBestScoreRemembered", &Settings::IsBestScoreRemembered);
  t.Field("IsLogosActive", &Settings::IsLogosActive);
  t.Field("IsIntroCutsceneActive", &Settings::IsIntroCutsceneActive);
  t.Field("IsDialogMinigameActive", &Settings::IsDialogMinigameActive);
  t.Field("IsWebVersion", &Settings::IsWebVersion, {"header:Global settings"});
  t.Field("ExtraSpeedForRound", &Settings::ExtraSpeedForRound);
  t.Field("RunDistance", &Settings::RunDistance);
  t.Field("BaseGameSpeed", &Settings::BaseGameSpeed);
  t.Field("DistancingSpeed", &Settings::DistancingSpeed, {"hidden"});
  t.Field("RunSpeed", &Settings::RunSpeed, {"hidden"});
  t.Field("CrashPenalty", &Settings::CrashPenalty, {"hidden"});
  t.Field("MaxDistance", &Settings::MaxDistance, {"hidden"});
  t.Field("MinDistance", &Settings::MinDistance, {"hidden"});
  t.Field("MoneyLostPerLoop", &Settings::MoneyLostPerLoop, {"hidden"});
  t.Field("VerticalMovementCoef", &Settings::VerticalMovementCoef, {"header:Controll"});
  t.Field("TrickSpeedMultipier", &Settings::TrickSpeedMultipier);
  t.Field("ShawarmaSpeedMultipier", &Settings::ShawarmaSpeedMultipier);
  t.Field("HitDamage", &Settings::HitDamage, {"header:Minigame"});
  t.Field("HitScore", &Settings::HitScore);
  t.Field("MinigameTime", &Settings::MinigameTime);
  t.Field("BanditHp", &Settings::BanditHp);
  t.Field("distanceMultiplyer", &Settings::distanceMultiplyer);
  t.Field("BestScoreMilestones", &Settings::BestScoreMilestones, {"hidden"});
  t.Field("OverallScoreMilestones", &Settings::OverallScoreMilestones, {"hidden"});
  t.Field("BonusesChance", &Settings::BonusesChance, {"hidden"});
  t.Field("ObstaclesSpawnRate", &Settings::ObstaclesSpawnRate, {"hidden"});
}
