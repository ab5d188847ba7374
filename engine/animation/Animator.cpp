/*
 * Runs a controller's state machine and plays the clip of the current state. AnimationSystem calls
 * Advance, which prepares what is needed and then alternates between taking transitions, moving
 * time, firing events and applying poses. The working tables run parallel to the controller's
 * lists: _values follows its parameters, _fromState and _bindings follow its states, so they are
 * valid only for the controller they were built from. Enter raises _stateVersion, which lets
 * FireEvents notice that a handler changed the state.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/meta/Type.h"
#include "engine/resources/LoadChecks.h"

namespace engine {

VORN_TYPE(Animator) {
  t.Base<Component>();
  t.Field("controller", &Animator::controller);
  t.Field("speed", &Animator::speed);
  t.Field("unscaledTime", &Animator::unscaledTime);
}

namespace {

// A scene or template whose animator would call a method no component of its object registers
// does not load.
[[maybe_unused]] const bool kEventMethodsChecked =
    resources::AddLoadCheck<Animator>([](Animator& animator) {
      // An animator without a controller passes, as do states without a clip, because they have no
      // events to fire.
      if (!animator.controller) return;
      for (const AnimatorState& state : animator.controller->states) {
        if (!state.clip) continue;
        for (size_t i = 0; i < state.clip->events.size(); ++i)
          if (!ClipBinding::HasReceiver(animator.gameObject(), state.clip->events[i].method))
            throw meta::LoadError(
                ClipBinding::MissingMethod(*state.clip, i, animator.gameObject()));
      }
    });

// Transitions that lead into each other through empty states could go on for ever.
constexpr int kMaxTransitionsPerStep = 16;

const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Trigger:
      return "trigger";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "int";
  }
  return "?";
}

// currentStateName returns a reference, so the empty name needs storage that outlives the call.
const std::string kNoState;

}  // namespace

// --- Lifecycle ---

void Animator::OnEnable() {
  Application::Current().GetSystem<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
  if (AnimationSystem* system = Application::Current().FindSystem<AnimationSystem>())
    system->Remove(*this);
  // Like a freshly shown object, a reactivated one plays from its default state again; an
  // animator that is only disabled resumes where it stopped.
  if (!gameObject().activeInHierarchy()) _rewind = true;
}

std::string Animator::Owner() const {
  return "Animator on '" + gameObject().name + "'";
}

// Brings the tables in line with the assigned controller and tells whether there is a state to
// play. Only a different controller causes a rebuild; changes inside the same one go unnoticed.
// Call this before writing to _values or _state.
bool Animator::EnsureReady() {
  if (!controller) {
    _readyFor = nullptr;
    _state = -1;
    return false;
  }
  if (_readyFor != controller) BuildFromController();
  // OnDisable only sets the flag, so the getters still report the old values until this runs. A
  // rebuild has already rewound and cleared it.
  if (_rewind) Rewind();
  return _state >= 0;
}

void Animator::BuildFromController() {
  _readyFor = controller;
  // New bindings are left to Advance, so setting a parameter does not create them.
  _bound = false;
  _bindings.clear();
  for (const std::string& problem : controller->Problems())
    Log::Errorf("{}: controller '{}': {}", Owner(), controller->name, problem);

  // Transitions that name unknown states or parameters, or misuse them, are left out.
  auto compile = [&](const std::vector<AnimatorTransition>& from) {
    std::vector<Transition> compiled;
    for (const AnimatorTransition& t : from) {
      Transition c{
          controller->FindState(t.to), {}, t.hasExitTime, t.exitTime, t.canTransitionToSelf};
      bool sound = c.target >= 0;
      for (const AnimatorCondition& condition : t.conditions) {
        const int p = controller->FindParameter(condition.parameter);
        // One unknown parameter discards the whole transition; dropping just that condition would
        // let it fire too easily. Transitions that are kept hold valid indices, which
        // ConditionsHold and Enter use without checking.
        sound = sound && p >= 0;
        c.conditions.push_back({p, condition.mode, condition.threshold});
      }
      if (sound) compiled.push_back(std::move(c));
    }
    return compiled;
  };
  _anyState = compile(controller->anyStateTransitions);
  // States without usable transitions still get an empty list, so that the index matches the
  // state.
  _fromState.clear();
  for (const AnimatorState& state : controller->states)
    _fromState.push_back(compile(state.transitions));
  // Mode/type mismatches were reported above; such conditions never hold.
  Rewind();
}

void Animator::Rewind() {
  _rewind = false;
  _values.clear();
  // Only Bool parameters take defaultBool; a trigger starts switched off.
  for (const AnimatorParameter& p : controller->parameters)
    _values.push_back({p.type, p.type == AnimatorParameterType::Bool && p.defaultBool,
                       p.defaultFloat, p.defaultInt});
  _state = -1;
  const int first = controller->DefaultStateIndex();
  if (first >= 0) Enter(first);
}

void Animator::Bind() {
  _bound = true;
  _bindings.clear();
  // A state without a clip gets a null entry, which keeps the positions aligned with the states.
  for (const AnimatorState& state : controller->states)
    _bindings.push_back(
        state.clip ? std::make_unique<ClipBinding>(state.clip, gameObject(), Owner()) : nullptr);
}

// --- Parameters ---

int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type,
                             const char* operation) const {
  // The key joins operation and name, so a faulty SetBool repeated every frame logs once, while
  // GetBool with the same name still gets its own warning.
  auto warnOnce = [&](const std::string& problem) {
    if (_warned.insert(std::string(operation) + ":" + std::string(name)).second)
      Log::Warningf("{}: {}(\"{}\"): {}", Owner(), operation, name, problem);
  };
  const int index = controller ? controller->FindParameter(name) : -1;
  if (index < 0) {
    warnOnce(controller ? "the controller has no such parameter" : "there is no controller");
    return -1;
  }
  const AnimatorParameterType actual = controller->parameters[index].type;
  if (actual != type) {
    warnOnce(std::string("the parameter is a ") + TypeName(actual));
    return -1;
  }
  return index;
}

Animator::Value* Animator::Writable(std::string_view name, AnimatorParameterType type,
                                    const char* operation) {
  const int index = ParameterIndex(name, type, operation);
  if (index < 0) return nullptr;
  // A pending build or rewind has to happen before the write, otherwise the next Advance would
  // reset the value just set. It also ensures that _values matches the controller the index came
  // from.
  EnsureReady();
  return &_values[index];
}

Animator::Value Animator::Readable(std::string_view name, AnimatorParameterType type,
                                   const char* operation) const {
  const int index = ParameterIndex(name, type, operation);
  if (index < 0) return {type};
  // A const getter cannot build the tables, so until they exist for this controller it answers
  // with the parameter's default.
  if (_readyFor == controller) return _values[index];
  const AnimatorParameter& p = controller->parameters[index];
  return {type, type == AnimatorParameterType::Bool && p.defaultBool, p.defaultFloat, p.defaultInt};
}

void Animator::SetTrigger(std::string_view name) {
  if (Value* v = Writable(name, AnimatorParameterType::Trigger, "SetTrigger")) v->on = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Value* v = Writable(name, AnimatorParameterType::Trigger, "ResetTrigger")) v->on = false;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Value* v = Writable(name, AnimatorParameterType::Bool, "SetBool")) v->on = value;
}
bool Animator::GetBool(std::string_view name) const {
  return Readable(name, AnimatorParameterType::Bool, "GetBool").on;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (Value* v = Writable(name, AnimatorParameterType::Float, "SetFloat")) v->number = value;
}
float Animator::GetFloat(std::string_view name) const {
  return Readable(name, AnimatorParameterType::Float, "GetFloat").number;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (Value* v = Writable(name, AnimatorParameterType::Int, "SetInteger")) v->whole = value;
}
int Animator::GetInteger(std::string_view name) const {
  return Readable(name, AnimatorParameterType::Int, "GetInteger").whole;
}

// --- States ---

void Animator::Play(std::string_view stateName) {
  // Preparing first keeps a pending rewind from replacing the requested state on the next Advance.
  EnsureReady();
  const int state = controller ? controller->FindState(stateName) : -1;
  if (state < 0) {
    Log::Warningf("{}: Play(\"{}\"): no such state", Owner(), stateName);
    return;
  }
  Enter(state);
}

// Entering the current state again restarts it and counts as a change. _freshState makes the first
// stretch of playback include its starting point, so events at time 0 fire.
void Animator::Enter(int state) {
  _state = state;
  _playSeconds = 0;
  _freshState = true;
  ++_stateVersion;
}

int Animator::CurrentState() const {
  if (!controller) return -1;
  return _readyFor == controller ? _state : controller->DefaultStateIndex();
}

const std::string& Animator::currentStateName() const {
  const int state = CurrentState();
  return state < 0 ? kNoState : controller->states[state].name;
}

double Animator::ClipLength() const {
  const auto& clip = controller->states[_state].clip;
  return clip ? std::max(0.0f, clip->length) : 0.0;
}

// The result is not wrapped: a looping 2-second clip at 5 seconds gives 2.5, so an exit time above
// 1 waits for a later loop. A state without a clip, or with one of length 0, reports 1 and so
// meets exit times up to 1 at once.
double Animator::normalizedTime() const {
  if (!controller || _readyFor != controller || _state < 0) return 0;  // not started
  const double length = ClipLength();
  return length > 0 ? _playSeconds / length : 1;
}

// All conditions must hold, so a transition without any is ready as soon as its exit time allows.
bool Animator::ConditionsHold(const Transition& transition) const {
  for (const Condition& c : transition.conditions) {
    const Value& v = _values[c.parameter];
    const bool onOff =
        v.type == AnimatorParameterType::Trigger || v.type == AnimatorParameterType::Bool;
    const double number = v.type == AnimatorParameterType::Float ? v.number : v.whole;
    bool holds = false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        holds = onOff && v.on;
        break;
      case AnimatorConditionMode::IfNot:
        holds = onOff && !v.on;
        break;
      case AnimatorConditionMode::Greater:
        holds = !onOff && number > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        holds = !onOff && number < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        // The threshold is rounded to the nearest whole number: 2.6 compares as 3.
        holds = v.type == AnimatorParameterType::Int && v.whole == std::lround(c.threshold);
        break;
      case AnimatorConditionMode::NotEqual:
        holds = v.type == AnimatorParameterType::Int && v.whole != std::lround(c.threshold);
        break;
    }
    if (!holds) return false;
  }
  return true;
}

// Takes at most one transition, trying those from any state before the state's own, each list in
// its order. Only triggers named by the taken transition are switched off; others stay set for a
// later one.
bool Animator::TakeTransition() {
  const double normalized = normalizedTime();
  auto ready = [&](const Transition& t, bool anyState) {
    // Without this, an any-state transition whose conditions stay true would keep restarting its
    // own target.
    if (anyState && t.target == _state && !t.toSelf) return false;
    if (t.hasExitTime && normalized < t.exitTime) return false;
    return ConditionsHold(t);
  };
  const Transition* taken = nullptr;
  for (const Transition& t : _anyState)
    if (!taken && ready(t, true)) taken = &t;
  for (const Transition& t : _fromState[_state])
    if (!taken && ready(t, false)) taken = &t;
  if (!taken) return false;
  for (const Condition& c : taken->conditions)
    if (_values[c.parameter].type == AnimatorParameterType::Trigger)
      _values[c.parameter].on = false;
  Enter(taken->target);
  return true;
}

// The earliest exit time of the current state's transitions in (from, to], in seconds of the
// state; `to` when there is none.
double Animator::NextExitPoint(double from, double to) const {
  const double length = ClipLength();
  double next = to;
  for (const auto* list : {&_anyState, &_fromState[_state]})
    for (const Transition& t : *list) {
      // An exit time of 0.75 on a 2-second clip lies at 1.5 seconds. The point `from` itself is
      // excluded, so an exit already reached whose conditions failed cannot stop time from moving
      // on.
      const double at = t.exitTime * length;
      if (t.hasExitTime && at > from && at < next) next = at;
    }
  return next;
}

// --- Playback ---

bool Animator::FireEvents(double from, double to, bool inclusive) {
  const ClipBinding* binding = _bindings[_state].get();
  if (!binding || binding->eventCount() == 0) return true;
  const double length = ClipLength();
  const bool loop = binding->clip().loop && length > 0;
  // Every pass over an event in this stretch, in time order (a long step can pass several loops).
  std::vector<std::pair<double, size_t>> passes;
  for (size_t i = 0; i < binding->eventCount(); ++i) {
    const double at = binding->EventTime(i);
    if (!loop) {
      // Excluding `from` makes an event on the border between two steps fire once, in the step
      // that ends there.
      if ((inclusive ? at >= from : at > from) && at <= to) passes.emplace_back(at, i);
      continue;
    }
    const double inLoop = std::clamp(at, 0.0, length);
    // The first loop whose pass lies after `from`. With length 2, an event at 0.5 and a stretch
    // from 1 to 5, k starts at 1 and the passes are 2.5 and 4.5.
    double k = inclusive ? 0 : std::max(0.0, std::floor((from - inLoop) / length) + 1);
    for (; inLoop + k * length <= to; ++k) passes.emplace_back(inLoop + k * length, i);
  }
  // The stable sort keeps events at the same moment in the order the clip lists them.
  std::stable_sort(passes.begin(), passes.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const unsigned version = _stateVersion;
  for (const auto& pass : passes) {
    binding->Fire(pass.second);
    // A handler can disable or destroy the animator, enter a state or swap the controller. The
    // passes still waiting then belong to playback that has ended, so they are dropped and the
    // caller is told.
    if (!isActiveAndEnabled() || IsBeingDestroyed() || version != _stateVersion ||
        _readyFor != controller)
      return false;
  }
  return true;
}

void Animator::Advance(double seconds) {
  if (!EnsureReady()) return;
  if (!_bound) Bind();
  // A negative speed counts as 0; playback does not run backwards.
  double remaining = std::max(0.0, seconds * speed);  // animator seconds, before state speed
  int transitions = 0;
  bool posed = false;  // the current state's pose is applied at its time
  while (transitions < kMaxTransitionsPerStep) {
    // Transitions are tried before time moves, so a changed parameter takes effect even in a step
    // of 0 seconds, and an exit reached at the very end of a step is taken in that step.
    if (TakeTransition()) {
      ++transitions;
      posed = false;
      continue;
    }
    const double rate = controller->states[_state].speed;
    // A state whose speed is 0 stays put until a transition is ready. The test also protects the
    // division by rate below.
    if (remaining <= 0 || rate <= 0) break;
    const double target = _playSeconds + remaining * rate;
    const double reach = NextExitPoint(_playSeconds, target);
    // Time left after an exit point carries over. With 1 second remaining, rate 2, position 0.5
    // and an exit at 1.5, the target is 2.5; reaching 1.5 uses 0.5 seconds and leaves 0.5.
    remaining = reach < target ? remaining - (reach - _playSeconds) / rate : 0;
    const double from = _playSeconds;
    _playSeconds = reach;
    const bool inclusive = _freshState;
    _freshState = false;
    const bool undisturbed = FireEvents(from, reach, inclusive);
    if (!undisturbed) {
      // EnsureReady rebuilds here if the handler swapped the controller, which may leave no state
      // to play. Otherwise the remaining time continues in whatever state is now current.
      if (!isActiveAndEnabled() || IsBeingDestroyed() || !EnsureReady()) return;
      if (!_bound) Bind();
      posed = false;
      continue;
    }
    // A clip that plays out to its exit leaves its last pose (objects its end switches off stay
    // off) before the transition it reached is taken.
    ApplyPose();
    posed = true;
  }
  // At the limit the rest of this step's time is dropped, and the next step starts counting
  // afresh.
  if (transitions >= kMaxTransitionsPerStep && _warned.insert("loop").second)
    Log::Warningf("{}: transitions keep firing within one frame; check the controller's loops",
                  Owner());
  // Covers a state entered with no time left, so its first pose shows in the same frame.
  if (!posed) ApplyPose();
}

// A state without a clip applies nothing, leaving the objects as the previous pose set them.
void Animator::ApplyPose() const {
  if (const ClipBinding* binding = _bindings[_state].get())
    binding->Apply(binding->clip().ClipTime(_playSeconds));
}

}  // namespace engine
