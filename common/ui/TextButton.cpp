/*
 * Describes the button to the type system: its controller base and its label.
 */
#include "common/ui/TextButton.h"

#include "engine/meta/Type.h"

VORN_TYPE(com::veltorn::common::ui::TextButton) {
  t.Base<com::veltorn::common::ui::ButtonController>();
  t.Field("Text", &com::veltorn::common::ui::TextButton::Text);
}
