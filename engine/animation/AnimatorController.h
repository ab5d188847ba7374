// An animator controller asset: the parameters an animator offers (triggers, bools, floats,
// ints), its states with their clips, and the transitions between them, from a state or from any
// state, on conditions over the parameters and/or when the state's clip reaches an exit time.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/meta/TypeInfo.h"

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Float, Int };
// If / IfNot: a trigger is set (not set), a bool is true (false). The others compare a float or
// int parameter with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  bool defaultBool = false;
  float defaultFloat = 0;
  int defaultInt = 0;
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

// Taken at once (no blending) when every condition holds and, with an exit time, once the
// state's normalized time (clip loops played) has reached `exitTime`. The triggers it tests are
// consumed when it is taken.
struct AnimatorTransition {
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
  bool canTransitionToSelf = false;  // any-state transitions only: may restart the current state
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;  // none: an empty state whose time is always at its end
  float speed = 1;
  std::vector<AnimatorTransition> transitions;  // tried in order
};

class AnimatorController {
 public:
  std::string name;  // for messages
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::string defaultState;                             // empty: the first state
  std::vector<AnimatorTransition> anyStateTransitions;  // tried before the current state's

  // Reads the fields of a controller (the "fields" object of its asset file); clips come by
  // resource path through the context. Throws meta::LoadError.
  static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& fields,
                                                      meta::LoadContext& context);

  // Index of the state or parameter with that name; -1 when there is none.
  int FindState(std::string_view stateName) const;
  int FindParameter(std::string_view parameterName) const;
  int DefaultStateIndex() const;
  // What does not fit together (unknown states or parameters, conditions that do not fit the
  // parameter's type), one message each; empty when the controller is sound.
  std::vector<std::string> Problems() const;
};

}  // namespace engine
