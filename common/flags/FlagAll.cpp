/*
 * Combines the members with a logical and that stops at the first false one, after each member's
 * own inversion.
 */
#include "common/flags/FlagAll.h"

#include <utility>

namespace com::veltorn::common::flags {

FlagAll::FlagAll(std::string name, bool initialValue) : MultiFlag(std::move(name), initialValue) {}

bool FlagAll::MultiFlagValue() {
  bool result = true;
  for (const auto& member : Flags) {
    if (!result) break;
    result = member.Value();
  }
  return result;
}

}  // namespace com::veltorn::common::flags
