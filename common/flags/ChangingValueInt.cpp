/*
 * Hands the name and start value to the base, whose constructor fires no event.
 */
#include "common/flags/ChangingValueInt.h"

#include <utility>

namespace com::veltorn::common::flags {

ChangingValueInt::ChangingValueInt(std::string name, int value)
    : ChangingValueComparable<int>(std::move(name), value) {}

}  // namespace com::veltorn::common::flags
