/*
 * Keeps scripted events in a multimap keyed by frame number and runs those of a frame when
 * PollEvents reaches it.
 */
#include "engine/headless/HeadlessBackend.h"

namespace engine {

void HeadlessBackend::At(long long frame, std::function<void(Application&, InputTracker&)> event) {
  _events.emplace(frame, std::move(event));
}

void HeadlessBackend::Next(std::function<void(Application&, InputTracker&)> event) {
  At(_frame + 1, std::move(event));
}

void HeadlessBackend::PollEvents(Application& app, InputTracker& input) {
  ++_frame;
  auto [begin, end] = _events.equal_range(_frame);
  // Moved out and erased before any runs, since an event may itself call At or Next.
  std::vector<std::function<void(Application&, InputTracker&)>> due;
  for (auto it = begin; it != end; ++it) due.push_back(std::move(it->second));
  _events.erase(begin, end);
  for (auto& event : due) event(app, input);
}

}  // namespace engine
