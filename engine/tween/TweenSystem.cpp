#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace engine {

TweenSystem::TweenSystem() {
  // Systems of one phase step in the order they were first used; animator events may start
  // tweens, so the animators go first.
  Application::Current().GetSystem<AnimationSystem>();
}

void TweenSystem::Add(std::shared_ptr<TweenNode> node) {
  (_stepping ? _added : _running).push_back({std::move(node), 0});
}

void TweenSystem::Step() {
  const TimeState& time = Application::Current().time();
  _stepping = true;
  // By index: callbacks may make new tweens (they wait in _added) or kill running ones.
  for (size_t i = 0; i < _running.size(); ++i) {
    Running& running = _running[i];
    if (running.node->nested || !running.node->IsActive()) continue;
    running.seconds += running.node->unscaledTime ? time.unscaledDeltaTime : time.deltaTime;
    running.node->AdvanceTo(running.seconds);
  }
  _stepping = false;
  std::erase_if(_running, [](const Running& r) { return r.node->nested || !r.node->IsActive(); });
  _running.insert(_running.end(), _added.begin(), _added.end());
  _added.clear();
}

void TweenSystem::KillAll() {
  for (auto* list : {&_running, &_added})
    for (Running& running : *list) running.node->Kill(false);
}

size_t TweenSystem::activeCount() const {
  size_t count = 0;
  for (const auto* list : {&_running, &_added})
    for (const Running& running : *list)
      if (!running.node->nested && running.node->IsActive()) ++count;
  return count;
}

}  // namespace engine
