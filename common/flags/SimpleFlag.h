// A boolean reactive value; reads as its bool.
#pragma once

#include "common/flags/GenericFlagComparable.h"

#include <string>

namespace com::veltorn::common::flags {

class SimpleFlag : public GenericFlagComparable<bool> {
 public:
  explicit SimpleFlag(std::string name = {}, bool state = false);

  // Flips the value, which always fires.
  void Reverse() { SetState(!State()); }
  operator bool() const { return State(); }
};

}  // namespace com::veltorn::common::flags
