/*
 * Passes the name and starting value on to the generic integer flag.
 */
#include "common/flags/IntFlag.h"

#include <utility>

namespace com::veltorn::common::flags {

IntFlag::IntFlag(std::string name, int value) : GenericFlag<int>(std::move(name), value) {}

}  // namespace com::veltorn::common::flags
