// The comparable integer value under Counter, with lazily made "is 0" and "is not 0" flags.
#pragma once

#include "common/flags/ChangingValueComparable.h"
#include "common/flags/IntEmptyFlags.h"

#include <string>

namespace com::veltorn::common::flags {

class ChangingValueInt : public ChangingValueComparable<int> {
 public:
  FlagUpdater<bool>& GetEmptyFlag() { return _emptyFlags.Empty(); }
  FlagUpdater<bool>& GetNotEmptyFlag() { return _emptyFlags.NotEmpty(); }

 protected:
  explicit ChangingValueInt(std::string name = {}, int value = 0);

 private:
  IntEmptyFlags _emptyFlags{*this};
};

}  // namespace com::veltorn::common::flags
