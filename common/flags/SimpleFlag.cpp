/*
 * Hands the name and starting state to the comparable boolean flag.
 */
#include "common/flags/SimpleFlag.h"

#include <utility>

namespace com::veltorn::common::flags {

SimpleFlag::SimpleFlag(std::string name, bool state)
    : GenericFlagComparable<bool>(std::move(name), state) {}

}  // namespace com::veltorn::common::flags
