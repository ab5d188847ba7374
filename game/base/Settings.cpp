/*
 * Registers the tuning record's fields for storage, refuses a Settings asset whose values are out
 * of range, and computes speeds and star counts from the values. Two namespace constants do their
 * work through their initializers: one adds storage attributes to the engine's curve types, the
 * other installs the load check. The check throws at the first value that fails, and the speed and
 * star methods use the values without testing them again.
 */
#include "game/base/Settings.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "common/serialization/SerializeAttribute.h"
#include "engine/core/AnimationCurve.h"
#include "engine/meta/Type.h"
#include "engine/resources/LoadChecks.h"

namespace {

using com::veltorn::common::serialization::FieldOmitName;
using com::veltorn::common::serialization::SerializeAsAttributeAttribute;
using com::veltorn::common::serialization::SerializeCollectionAttribute;
using com::veltorn::common::serialization::SerializeDataAttribute;

// Every tuning value is stored by the in-house serializer (the live tuning inspector's XML).
engine::meta::Attributes Stored() { return engine::meta::Attrs(SerializeDataAttribute()); }

// The spawn curves: keys as <Keyframe time=".." value=".."/> straight inside the curve's element.
[[maybe_unused]] const bool kCurvesStored = [] {
  // The curve types belong to the engine, so their attributes are added from here by type and
  // field name. The constant exists only to run this during static initialization.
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
  // A score equal to a milestone has reached it: with 100, 200, 200, 500, a score of 200 gives 3
  // and 99 gives 0.
  return static_cast<int>(
      std::count_if(milestones.begin(), milestones.end(), [score](int m) { return m <= score; }));
}

// A tuning value out of its range refuses the content file at load, naming the field.
void Require(bool holds, const char* field, const std::string& what) {
  // Callers pass the condition that must hold, so a NaN, which fails every ordered comparison, is
  // refused too.
  if (!holds) throw engine::meta::LoadError(fmt::format("field '{}': {}", field, what));
}

void CheckMilestones(const std::vector<int>& milestones, const char* field) {
  // The milestone views read the first four.
  Require(milestones.size() >= 4, field, "needs at least 4 milestones");
  // Equal neighbours pass; one score then reaches both at once.
  Require(std::is_sorted(milestones.begin(), milestones.end()), field, "must be ascending");
}

// Tests the keys' own values, both limits included; key times and the values between keys are not
// examined.
void CheckCurve(const engine::AnimationCurve& curve, const char* field, float min, float max) {
  Require(!curve.keys.empty(), field, "needs at least one key");
  for (const engine::Keyframe& key : curve.keys)
    Require(key.value >= min && key.value <= max, field,
            fmt::format("values must lie in {}..{}, one is {}", min, max, key.value));
}

const bool kSettingsChecked = engine::resources::AddAssetLoadCheck<Settings>([](Settings& s) {
  const auto atLeast = [](float value, float min, const char* field) {
    Require(value >= min, field, fmt::format("must be at least {}, is {}", min, value));
  };
  // Unlike atLeast, this excludes its bound, so 0 is refused.
  const auto positive = [](float value, const char* field) {
    Require(value > 0, field, fmt::format("must be above 0, is {}", value));
  };
  atLeast(s.ExtraSpeedForRound, 0, "ExtraSpeedForRound");
  positive(static_cast<float>(s.RunDistance), "RunDistance");
  // Together with the non-negative ExtraSpeedForRound, this keeps GameSpeedAtLoop above 0 and
  // never falling as loops count up from 0.
  positive(s.BaseGameSpeed, "BaseGameSpeed");
  atLeast(s.RunSpeed, 0, "RunSpeed");
  atLeast(s.CrashPenalty, 0, "CrashPenalty");
  atLeast(s.MinDistance, 0, "MinDistance");
  // The bound is the asset's own MinDistance, already found non-negative one line up; equal
  // distances pass.
  atLeast(s.MaxDistance, s.MinDistance, "MaxDistance");
  // At 0, a hero with no missed money would already meet the limit in
  // EndGameScreen::ReasonOfTheEnd, and a run lost to the van would be reported as missed coins.
  atLeast(s.MoneyLostPerLoop, 1, "MoneyLostPerLoop");
  positive(s.VerticalMovementCoef, "VerticalMovementCoef");
  positive(s.TrickSpeedMultipier, "TrickSpeedMultipier");
  positive(s.ShawarmaSpeedMultipier, "ShawarmaSpeedMultipier");
  positive(static_cast<float>(s.HitDamage), "HitDamage");
  atLeast(s.HitScore, 0, "HitScore");
  atLeast(s.MinigameTime, 0, "MinigameTime");
  atLeast(s.BanditHp, 0, "BanditHp");
  positive(static_cast<float>(s.distanceMultiplyer), "distanceMultiplyer");
  CheckMilestones(s.BestScoreMilestones, "BestScoreMilestones");
  CheckMilestones(s.OverallScoreMilestones, "OverallScoreMilestones");
  CheckCurve(s.BonusesChance, "BonusesChance", 0, 1);
  // The lower bound stays above 0 because the values are seconds between spawns: 0.05 means 20
  // spawns a second.
  CheckCurve(s.ObstaclesSpawnRate, "ObstaclesSpawnRate", 0.05f, 3600);
});

}  // namespace

// Growth is linear from the base speed, not compounded: with the defaults 7 and 0.1, loop 0 gives
// 7, loop 1 gives 7.7 and loop 3 gives 9.1.
float Settings::GameSpeedAtLoop(int loop) const {
  return BaseGameSpeed * (ExtraSpeedForRound * static_cast<float>(loop) + 1);
}

// The count is not capped at four: a list of six milestones can give 6.
int Settings::GetOverallScoreStars(int score) const {
  return MilestonesReached(OverallScoreMilestones, score);
}

int Settings::GetBestScoreStars(int score) const {
  return MilestonesReached(BestScoreMilestones, score);
}

// Stored() accompanies every field, the hidden ones included, so a field added to the class needs
// its own line here to be stored. A "header:" entry sits on the first field of its group.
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
