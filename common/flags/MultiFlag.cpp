/*
 * Keeps a composite flag in step with its members: each one joins with a listener that recomputes
 * the composite, and that listener is removed before the member's entry is dropped.
 */
#include "common/flags/MultiFlag.h"

#include <algorithm>
#include <utility>

namespace com::veltorn::common::flags {

MultiFlag::MultiFlag(std::string name, bool initialValue)
    : FlagUpdater<bool>(std::move(name), initialValue), _initialValue(initialValue) {}

MultiFlag::~MultiFlag() {
  // The listeners point at this object, so they must not outlast it.
  for (const auto& member : Flags) member._listener->Remove();
}

SimpleFlag& MultiFlag::AddNewFlag(std::string name, bool value, bool reverse) {
  auto& flag = *_ownedFlags.emplace_back(std::make_unique<SimpleFlag>(std::move(name), value));
  AddFlag(flag, reverse);
  return flag;
}

MultiFlag& MultiFlag::AddFlag(IFlag<bool>& flag, bool reverse) {
  // Not run at once, because the update below recomputes anyway.
  Flags.emplace_back(flag, reverse)._listener = ListenTo(flag, false);
  // The first member's arrival always fires, even when the combined value stays the same.
  if (Flags.size() == 1) SetInnerState(!NewValue(), false);
  Update();
  return *this;
}

void MultiFlag::RemoveFlag(const IFlag<bool>& flag) {
  const auto found = std::find_if(Flags.begin(), Flags.end(), [&](const InvertableFlag& member) {
    return member.Flag == &flag;
  });
  if (found == Flags.end()) return;
  found->_listener->Remove();
  Flags.erase(found);
  Update();
}

void MultiFlag::RemoveAllFlags() {
  for (const auto& member : Flags) member._listener->Remove();
  Flags.clear();
}

// Without the empty check, FlagAll would give true and FlagAny false, whatever the initial value
// was.
bool MultiFlag::NewValue() {
  return Flags.empty() ? _initialValue : MultiFlagValue();
}

}  // namespace com::veltorn::common::flags
