// The lazily made "is 0" and "is not 0" flags of an integer value, named after it.
#pragma once

#include "common/flags/FlagUpdater.h"
#include "common/flags/IFlag.h"

#include <memory>

namespace com::veltorn::common::flags {

class IntEmptyFlags {
 public:
  explicit IntEmptyFlags(IFlag<int>& value);
  ~IntEmptyFlags();
  IntEmptyFlags(const IntEmptyFlags&) = delete;
  IntEmptyFlags& operator=(const IntEmptyFlags&) = delete;

  // Made at the first call; the same flag afterwards.
  FlagUpdater<bool>& Empty();
  FlagUpdater<bool>& NotEmpty();

 private:
  IFlag<int>& _value;
  std::unique_ptr<FlagUpdater<bool>> _emptyFlag;
  std::unique_ptr<FlagUpdater<bool>> _nonEmptyFlag;
};

}  // namespace com::veltorn::common::flags
