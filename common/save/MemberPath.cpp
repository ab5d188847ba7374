#include "common/save/MemberPath.h"

#include <algorithm>

#include "common/serialization/SerializeExceptions.h"
#include "engine/meta/NestingLimit.h"

namespace com::veltorn::common::save {

void MemberPath::Enter(std::string step, const engine::meta::Value& object) {
  // An object is itself only as its own type: a member at offset 0 shares its holder's address.
  const bool cycle = object && std::ranges::any_of(_entries, [&](const Entry& entry) {
                       return entry.object == object.ptr && entry.type == object.type;
                     });
  _entries.push_back({std::move(step), object.ptr, object.type});
  if (cycle)
    throw serialization::SerializeError(
        ToString() + ": the object holds itself through its members (a cycle) and cannot be " +
        _action);
  if (_entries.size() > static_cast<std::size_t>(engine::meta::kMaxNestingDepth) + 1)
    throw serialization::SerializeError(ToString() + ": members nest deeper than " +
                                        std::to_string(engine::meta::kMaxNestingDepth) + " levels");
}

void MemberPath::Leave() {
  if (!_entries.empty()) _entries.pop_back();
}

std::string MemberPath::ToString() const {
  // A deep path keeps its start and its end: where the nesting began and where it failed.
  constexpr std::size_t kKeptAtEachEnd = 4;
  std::string path;
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    if (i == kKeptAtEachEnd && _entries.size() > 3 * kKeptAtEachEnd) {
      path += ".(" + std::to_string(_entries.size() - 2 * kKeptAtEachEnd) + " more)";
      i = _entries.size() - kKeptAtEachEnd;
    }
    const std::string& step = _entries[i].step;
    if (!path.empty() && !step.starts_with('[')) path += '.';
    path += step;
  }
  return path;
}

}  // namespace com::veltorn::common::save
