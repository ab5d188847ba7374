/*
 * Registers the controller's enums and records with the type system, so that FromJson can fill a
 * controller from JSON by field name, and answers lookups over the result. The data refers to
 * states and parameters by name; FindState and FindParameter turn a name into a vector position by
 * linear scan, with -1 for no match. Problems runs every transition through CheckTransition and
 * collects messages instead of throwing. FromJson does not call it, so a controller with dangling
 * names can still load.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/meta/Type.h"

namespace engine {

VORN_ENUM(AnimatorParameterType, {{"Trigger", AnimatorParameterType::Trigger},
                                  {"Bool", AnimatorParameterType::Bool},
                                  {"Float", AnimatorParameterType::Float},
                                  {"Int", AnimatorParameterType::Int}});
VORN_ENUM(AnimatorConditionMode, {{"If", AnimatorConditionMode::If},
                                  {"IfNot", AnimatorConditionMode::IfNot},
                                  {"Greater", AnimatorConditionMode::Greater},
                                  {"Less", AnimatorConditionMode::Less},
                                  {"Equals", AnimatorConditionMode::Equals},
                                  {"NotEqual", AnimatorConditionMode::NotEqual}});

VORN_TYPE(AnimatorParameter) {
  t.Field("name", &AnimatorParameter::name);
  t.Field("type", &AnimatorParameter::type);
  t.Field("defaultBool", &AnimatorParameter::defaultBool);
  t.Field("defaultFloat", &AnimatorParameter::defaultFloat);
  t.Field("defaultInt", &AnimatorParameter::defaultInt);
}
VORN_TYPE(AnimatorCondition) {
  t.Field("parameter", &AnimatorCondition::parameter);
  t.Field("mode", &AnimatorCondition::mode);
  t.Field("threshold", &AnimatorCondition::threshold);
}
VORN_TYPE(AnimatorTransition) {
  t.Field("to", &AnimatorTransition::to);
  t.Field("conditions", &AnimatorTransition::conditions);
  t.Field("hasExitTime", &AnimatorTransition::hasExitTime);
  t.Field("exitTime", &AnimatorTransition::exitTime);
  t.Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
}
VORN_TYPE(AnimatorState) {
  t.Field("name", &AnimatorState::name);
  t.Field("clip", &AnimatorState::clip);
  t.Field("speed", &AnimatorState::speed);
  t.Field("transitions", &AnimatorState::transitions);
}
VORN_TYPE(AnimatorController) {
  t.Field("name", &AnimatorController::name);
  t.Field("parameters", &AnimatorController::parameters);
  t.Field("states", &AnimatorController::states);
  t.Field("defaultState", &AnimatorController::defaultState);
  t.Field("anyStateTransitions", &AnimatorController::anyStateTransitions);
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& fields,
                                                                 meta::LoadContext& context) {
  auto controller = std::make_shared<AnimatorController>();
  meta::ReadRecord(*meta::TypeOf<AnimatorController>(), controller.get(), fields, context);
  return controller;
}

// The first match wins: when two states share a name, the later one cannot be found by it.
int AnimatorController::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameterName) return static_cast<int>(i);
  return -1;
}

// Gives -1 both when there are no states and when `defaultState` names none of them, so callers
// must check before indexing.
int AnimatorController::DefaultStateIndex() const {
  if (states.empty()) return -1;
  return defaultState.empty() ? 0 : FindState(defaultState);
}

namespace {

// If and IfNot fit triggers and bools, Greater and Less fit floats and ints, Equals and NotEqual
// fit ints alone.
bool ConditionFits(AnimatorConditionMode mode, AnimatorParameterType type) {
  using Mode = AnimatorConditionMode;
  using Type = AnimatorParameterType;
  const bool onOff = type == Type::Trigger || type == Type::Bool;
  if (mode == Mode::If || mode == Mode::IfNot) return onOff;
  if (mode == Mode::Greater || mode == Mode::Less) return !onOff;
  // Only Equals and NotEqual get this far, so Equals on a Float parameter is reported as a misfit.
  return type == Type::Int;
}

// `where` opens each message and says which transition is meant. One transition can add several
// messages: one for its target and one per bad condition.
void CheckTransition(const AnimatorController& controller, const AnimatorTransition& transition,
                     const std::string& where, std::vector<std::string>& problems) {
  if (controller.FindState(transition.to) < 0)
    problems.push_back(where + " goes to an unknown state '" + transition.to + "'");
  for (const AnimatorCondition& condition : transition.conditions) {
    const int p = controller.FindParameter(condition.parameter);
    // Has to come before the type check, which indexes `parameters` with p and would read out of
    // bounds at -1.
    if (p < 0) {
      problems.push_back(where + " tests an unknown parameter '" + condition.parameter + "'");
    } else if (!ConditionFits(condition.mode, controller.parameters[p].type)) {
      problems.push_back(where + " tests parameter '" + condition.parameter +
                         "' with a condition that does not fit its type");
    }
  }
}

}  // namespace

std::vector<std::string> AnimatorController::Problems() const {
  std::vector<std::string> problems;
  if (states.empty()) problems.push_back("it has no states");
  // An empty default is no problem, since DefaultStateIndex then picks state 0.
  if (!defaultState.empty() && FindState(defaultState) < 0)
    problems.push_back("the default state '" + defaultState + "' does not exist");
  for (size_t i = 0; i < anyStateTransitions.size(); ++i)
    CheckTransition(*this, anyStateTransitions[i], "any-state transition " + std::to_string(i),
                    problems);
  // The index restarts for each state, so a message such as "transition 0 of state 'Run'" gives
  // the position in that state's own list.
  for (const AnimatorState& state : states)
    for (size_t i = 0; i < state.transitions.size(); ++i)
      CheckTransition(*this, state.transitions[i],
                      "transition " + std::to_string(i) + " of state '" + state.name + "'",
                      problems);
  return problems;
}

}  // namespace engine
