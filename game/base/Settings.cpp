#include "game/base/Settings.h"

#include <algorithm>

#include "common/serialization/SerializeAttribute.h"
#include "engine/core/AnimationCurve.h"
#include "engine/meta/Type.h"
#include "game/run/hero/VornController.h"

namespace {

using com::veltorn::common::serialization::FieldOmitName;
using com::veltorn::common::serialization::SerializeAsAttributeAttribute;
using com::veltorn::common::serialization::SerializeCollectionAttribute;
using com::veltorn::common::serialization::SerializeDataAttribute;

// Every tuning value is stored by the in-house serializer (the live tuning inspector's XML).
engine::meta::Attributes Stored() { return engine::meta::Attrs(SerializeDataAttribute()); }

// The spawn curves: keys as <Keyframe time=".." value=".."/> straight inside the curve's element.
[[maybe_unused]] const bool kCurvesStored = [] {
  auto& registry = engine::meta::Registry::Get();
  registry.AddFieldAttributes(typeid(engine::AnimationCurve), "keys",
                              engine::meta::Attrs(SerializeCollectionAttribute(FieldOmitName::True)));
  registry.AddFieldAttributes(typeid(engine::Keyframe), "time",
                              engine::meta::Attrs(SerializeAsAttributeAttribute()));
  registry.AddFieldAttributes(typeid(engine::Keyframe), "value",
                              engine::meta::Attrs(SerializeAsAttributeAttribute()));
  return true;
}();

// The lists are ascending, so the count of reached milestones is the last one reached.
int MilestonesReached(const std::vector<int>& milestones, int score) {
  return static_cast<int>(
      std::count_if(milestones.begin(), milestones.end(), [score](int m) { return m <= score; }));
}

}  // namespace

float Settings::GameSpeedAtLoop(int loop) const {
  return BaseGameSpeed * (ExtraSpeedForRound * static_cast<float>(loop) + 1);
}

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

VORN_TYPE(Settings) {
  t.Field("IsCheatsDisabled", &Settings::IsCheatsDisabled, {"header:Debug switchers"}, Stored());
  t.Field("IsBestScoreRemembered", &Settings::IsBestScoreRemembered, Stored());
  t.Field("IsLogosActive", &Settings::IsLogosActive, Stored());
  t.Field("IsIntroCutsceneActive", &Settings::IsIntroCutsceneActive, Stored());
  t.Field("IsDialogMinigameActive", &Settings::IsDialogMinigameActive, Stored());
  t.Field("IsWebVersion", &Settings::IsWebVersion, {"header:Global settings"}, Stored());
  t.Field("ExtraSpeedForRound", &Settings::ExtraSpeedForRound, Stored());
  t.Field("RunDistance", &Settings::RunDistance, Stored());
  t.Field("BaseGameSpeed", &Settings::BaseGameSpeed, Stored());
  t.Field("DistancingSpeed", &Settings::DistancingSpeed, {"hidden"}, Stored());
  t.Field("RunSpeed", &Settings::RunSpeed, {"hidden"}, Stored());
  t.Field("CrashPenalty", &Settings::CrashPenalty, {"hidden"}, Stored());
  t.Field("MaxDistance", &Settings::MaxDistance, {"hidden"}, Stored());
  t.Field("MinDistance", &Settings::MinDistance, {"hidden"}, Stored());
  t.Field("MoneyLostPerLoop", &Settings::MoneyLostPerLoop, {"hidden"}, Stored());
  t.Field("VerticalMovementCoef", &Settings::VerticalMovementCoef, {"header:Controll"}, Stored());
  t.Field("TrickSpeedMultipier", &Settings::TrickSpeedMultipier, Stored());
  t.Field("ShawarmaSpeedMultipier", &Settings::ShawarmaSpeedMultipier, Stored());
  t.Field("HitDamage", &Settings::HitDamage, {"header:Minigame"}, Stored());
  t.Field("HitScore", &Settings::HitScore, Stored());
  t.Field("MinigameTime", &Settings::MinigameTime, Stored());
  t.Field("BanditHp", &Settings::BanditHp, Stored());
  t.Field("distanceMultiplyer", &Settings::distanceMultiplyer, Stored());
  t.Field("BestScoreMilestones", &Settings::BestScoreMilestones, {"hidden"}, Stored());
  t.Field("OverallScoreMilestones", &Settings::OverallScoreMilestones, {"hidden"}, Stored());
  t.Field("BonusesChance", &Settings::BonusesChance, {"hidden"}, Stored());
  t.Field("ObstaclesSpawnRate", &Settings::ObstaclesSpawnRate, {"hidden"}, Stored());
}
