/*
 * Stores the name by move; the index starts at 0.
 */
#include "common/enums/Enumed.h"

#include <utility>

namespace com::veltorn::common::enums {

Enumed::Enumed(std::string name) : _name(std::move(name)) {}

}  // namespace com::veltorn::common::enums
