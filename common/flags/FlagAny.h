// A composite flag that is true when any member is (members read in order until the answer is
// known).
#pragma once

#include "common/flags/MultiFlag.h"

#include <string>

namespace com::veltorn::common::flags {

class FlagAny final : public MultiFlag {
 public:
  explicit FlagAny(std::string name = {}, bool initialValue = false);

 protected:
  bool MultiFlagValue() override;
};

}  // namespace com::veltorn::common::flags
