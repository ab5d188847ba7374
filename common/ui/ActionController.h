// What a button controller takes in one go: a visibility flag, an optional enabled flag and the
// click's action.
#pragma once

#include "common/events/Listener.h"
#include "common/flags/IFlag.h"

namespace com::veltorn::common::ui {

class ActionController {
 public:
  ActionController(flags::IFlag<bool>* active, flags::IFlag<bool>* allowed, events::Listener<> onClick)
      : Active(active), Allowed(allowed), OnClick(std::move(onClick)) {}
  ActionController(flags::IFlag<bool>* active, events::Listener<> onClick)
      : ActionController(active, nullptr, std::move(onClick)) {}

  flags::IFlag<bool>* const Active;
  flags::IFlag<bool>* const Allowed;  // may be absent
  const events::Listener<> OnClick;
};

}  // namespace com::veltorn::common::ui
