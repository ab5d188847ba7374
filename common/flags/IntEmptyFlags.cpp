/*
 * Builds each comparison with the constant 0 on first request and then keeps it, so later callers
 * get the same flag.
 */
#include "common/flags/IntEmptyFlags.h"

#include "common/flags/ChangingValueFlag.h"
#include "common/logic/LogicOperation.h"

namespace com::veltorn::common::flags {

using logic::LogicOperation;

// Only the reference is stored; the value's name is read when a flag is first made, so the value
// must still exist then.
IntEmptyFlags::IntEmptyFlags(IFlag<int>& value) : _value(value) {}

IntEmptyFlags::~IntEmptyFlags() = default;

FlagUpdater<bool>& IntEmptyFlags::Empty() {
  if (!_emptyFlag) {
    _emptyFlag = ChangingValueFlag<int>::CreateFixed(_value, LogicOperation::Equal, 0,
                                                     _value.Name() + " empty");
  }
  return *_emptyFlag;
}

FlagUpdater<bool>& IntEmptyFlags::NotEmpty() {
  if (!_nonEmptyFlag) {
    _nonEmptyFlag = ChangingValueFlag<int>::CreateFixed(_value, LogicOperation::NotEqual, 0,
                                                        _value.Name() + " not empty");
  }
  return *_nonEmptyFlag;
}

}  // namespace com::veltorn::common::flags
