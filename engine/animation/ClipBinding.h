// Engine internals of the Animator: one clip bound to one animated object. Curve targets (the
// object or a child by path, its SpriteRenderer) and event methods are resolved once, when the
// animator binds, and every problem is reported then, naming the clip.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

class ClipBinding {
 public:
  // `owner` names the animator in messages ("Animator on 'Hero'").
  ClipBinding(std::shared_ptr<const AnimationClip> clip, GameObject& root,
              const std::string& owner);

  // Whether a component of `object` registers `method`, so that an event can call it.
  static bool HasReceiver(const GameObject& object, std::string_view method);
  // "clip 'Jump': event 1 at 0.5 s calls 'StartTrik', which no component of 'Hero' registers"
  static std::string MissingMethod(const AnimationClip& clip, size_t event,
                                   const GameObject& object);

  const AnimationClip& clip() const { return *_clip; }
  // Sets every bound property to its value at `clipSeconds`.
  void Apply(float clipSeconds) const;

  size_t eventCount() const { return _events.size(); }
  float EventTime(size_t index) const { return _clip->events[_events[index].source].time; }
  // Calls the event's method on the components that registered it and are still alive.
  void Fire(size_t index) const;

 private:
  struct BoundEvent {
    size_t source;  // index in the clip's events
    std::vector<Ref<Component>> receivers;
  };
  template <typename Curve>
  struct Bound {
    const Curve* curve;
    Ref<GameObject> object;
    Ref<SpriteRenderer> renderer;
  };
  template <typename Curve>
  void BindCurves(const std::vector<Curve>& curves, const char* kind,
                  std::vector<Bound<Curve>>& out);

  std::shared_ptr<const AnimationClip> _clip;
  GameObject& _root;
  std::string _context;  // "Animator on 'Hero', clip 'Run'"
  std::vector<Bound<FloatCurve>> _floats;
  std::vector<Bound<ColorCurve>> _colors;
  std::vector<Bound<SpriteCurve>> _sprites;
  std::vector<Bound<SwitchCurve>> _switches;
  std::vector<BoundEvent> _events;
};

}  // namespace engine
