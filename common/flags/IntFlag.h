// An integer reactive value with lazily made "is 0" and "is not 0" flags.
#pragma once

#include "common/flags/GenericFlag.h"
#include "common/flags/IntEmptyFlags.h"

#include <string>

namespace com::veltorn::common::flags {

class IntFlag : public GenericFlag<int> {
 public:
  explicit IntFlag(std::string name = {}, int value = 0);

  FlagUpdater<bool>& GetEmptyFlag() { return _emptyFlags.Empty(); }
  FlagUpdater<bool>& GetNotEmptyFlag() { return _emptyFlags.NotEmpty(); }

 private:
  IntEmptyFlags _emptyFlags{*this};
};

}  // namespace com::veltorn::common::flags
