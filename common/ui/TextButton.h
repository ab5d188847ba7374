// A button controller with a label.
#pragma once

#include "common/ui/ButtonController.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace com::veltorn::common::ui {

class TextButton : public ButtonController {
 public:
  engine::Ref<engine::Text> Text;
};

}  // namespace com::veltorn::common::ui
