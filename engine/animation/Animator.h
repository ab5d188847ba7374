// Plays an animator controller on its object: parameters set by game code drive transitions
// between states; the current state's clip sets its curves each frame and fires its events
// exactly once each time playback passes them. Stepped by the AnimationSystem in the animation
// phase, on scaled time unless `unscaledTime` is set. Curves and event methods are bound on the
// first step after the controller is set; problems are logged then, naming the clip.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipBinding.h"
#include "engine/core/Component.h"

namespace engine {

namespace internal {
struct AnimatorAccess;
}

class Animator : public Component {
 public:
  std::shared_ptr<AnimatorController> controller;
  float speed = 1;  // multiplies every state's speed; 0 holds playback
  bool unscaledTime = false;

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  // Starts the named state from its beginning at once, whatever transitions say.
  void Play(std::string_view stateName);

  // Empty without a controller.
  const std::string& currentStateName() const;
  bool IsInState(std::string_view stateName) const { return currentStateName() == stateName; }
  // Seconds of the state played, in clip lengths: 1.5 is halfway through the second loop.
  double normalizedTime() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct internal::AnimatorAccess;
  void Advance(double seconds);

  struct Value {
    AnimatorParameterType type;
    bool on = false;  // triggers and bools
    float number = 0;
    int whole = 0;
  };
  struct Condition {
    int parameter;
    AnimatorConditionMode mode;
    float threshold;
  };
  struct Transition {
    int target;
    std::vector<Condition> conditions;
    bool hasExitTime;
    float exitTime;
    bool toSelf;
  };

  bool EnsureReady();
  void BuildFromController();
  void Rewind();  // parameters to their defaults, the default state from its start
  void Bind();
  int CurrentState() const;
  // The parameter's index, or -1 (warned once per name) when there is none of that type.
  int ParameterIndex(std::string_view name, AnimatorParameterType type,
                     const char* operation) const;
  Value* Writable(std::string_view name, AnimatorParameterType type, const char* operation);
  Value Readable(std::string_view name, AnimatorParameterType type, const char* operation) const;
  bool ConditionsHold(const Transition& transition) const;
  bool TakeTransition();
  void Enter(int state);
  double ClipLength() const;
  double NextExitPoint(double from, double to) const;
  // Fires the events passed in (from, to] ([from, to] on a state's first advance); false when
  // an event stopped the animator or changed its state or controller.
  bool FireEvents(double from, double to, bool inclusive);
  void ApplyPose() const;
  std::string Owner() const;

  std::shared_ptr<AnimatorController> _readyFor;
  std::vector<Value> _values;
  std::vector<Transition> _anyState;
  std::vector<std::vector<Transition>> _fromState;
  std::vector<std::unique_ptr<ClipBinding>> _bindings;  // by state; null without a clip
  bool _bound = false;
  bool _rewind = false;  // the object was deactivated: start over when it comes back
  int _state = -1;
  double _playSeconds = 0;     // since the state began, state speed applied
  bool _freshState = true;     // no advance yet in this state: events at 0 are still ahead
  unsigned _stateVersion = 0;  // changes on every state entry
  mutable std::set<std::string, std::less<>> _warned;
};

}  // namespace engine
