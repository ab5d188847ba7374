// A composite flag that is true when every member is (members read in order until the answer is
// known).
#pragma once

#include "common/flags/MultiFlag.h"

#include <string>

namespace com::veltorn::common::flags {

class FlagAll final : public MultiFlag {
 public:
  explicit FlagAll(std::string name = {}, bool initialValue = false);

 protected:
  bool MultiFlagValue() override;
};

}  // namespace com::veltorn::common::flags
