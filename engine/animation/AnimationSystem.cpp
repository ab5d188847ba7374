/*
 * Keeps animators in the order they were added and hands each live, enabled one its frame time,
 * scaled or unscaled.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/internal/AnimatorAccess.h"
#include "engine/core/Application.h"

namespace engine {

void AnimationSystem::Add(Animator& animator) {
  // A second entry would advance the animator twice per frame.
  if (std::find(_animators.begin(), _animators.end(), &animator) == _animators.end())
    _animators.emplace_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
  std::erase_if(_animators, [&](const Ref<Animator>& ref) { return ref.Get() == &animator; });
}

void AnimationSystem::Step() {
  const TimeState& time = Application::Current().time();
  // A copy: events enable and disable animators while this runs.
  const std::vector<Ref<Animator>> animators = _animators;
  // An animator added during this loop gets its first advance in the next Step.
  for (const Ref<Animator>& ref : animators) {
    Animator* animator = ref.Get();
    // An earlier animator's event may have disabled or destroyed this one since the copy was
    // taken.
    if (!animator || !animator->isActiveAndEnabled() || animator->IsBeingDestroyed()) continue;
    internal::AnimatorAccess::Advance(
        *animator, animator->unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
  }
  std::erase_if(_animators, [](const Ref<Animator>& ref) { return !ref; });
}

}  // namespace engine
