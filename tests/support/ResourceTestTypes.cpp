/*
 * Registers the test types' fields under the names that data files use.
 */
#include "tests/support/ResourceTestTypes.h"

#include "engine/meta/Type.h"

using namespace testing_support;

VORN_ENUM(ResKind, {{"Plain", ResKind::Plain}, {"Fancy", ResKind::Fancy}});

VORN_TYPE(ResTuning) {
  t.Field("count", &ResTuning::count);
  t.Field("speed", &ResTuning::speed);
  t.Field("label", &ResTuning::label);
  t.Field("kind", &ResTuning::kind);
  t.Field("steps", &ResTuning::steps);
  t.Field("next", &ResTuning::next);
}

// ResPadding is not registered as a base, so data cannot set its padding field.
VORN_TYPE(ResFancyTuning) {
  t.Base<ResTuning>();
  t.Field("extra", &ResFancyTuning::extra);
}

VORN_TYPE(ResOther) {
  t.Field("value", &ResOther::value);
}

// speedAtCreate and updates are left out, so loading never sets them; the component's own steps
// do.
VORN_TYPE(ResMover) {
  t.Base<engine::Component>();
  t.Field("speed", &ResMover::speed);
  t.Field("target", &ResMover::target);
  t.Field("partner", &ResMover::partner);
  t.Field("tuning", &ResMover::tuning);
  t.Field("spawn", &ResMover::spawn);
}
