/*
 * Combines the members with a logical or that stops at the first true one, after each member's own
 * inversion.
 */
#include "common/flags/FlagAny.h"

#include <utility>

namespace com::veltorn::common::flags {

FlagAny::FlagAny(std::string name, bool initialValue) : MultiFlag(std::move(name), initialValue) {}

bool FlagAny::MultiFlagValue() {
  bool result = false;
  for (const auto& member : Flags) {
    if (result) break;
    result = member.Value();
  }
  return result;
}

}  // namespace com::veltorn::common::flags
