/*
 * Registers Recorder as a component whose label can come from data.
 */
#include "tests/support/Recorder.h"

#include "engine/meta/Type.h"

using testing_support::Recorder;

VORN_TYPE(Recorder) {
  t.Base<engine::Component>();
  t.Field("label", &Recorder::label);
}
