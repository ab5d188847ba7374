// The event of a widget (a click, a new slider value, an edited text): persistent calls that scene
// files bind by target and method name, called through the type registry, then listeners added at
// run time. Copies (Instantiate) keep the persistent calls only.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/meta/Codec.h"

namespace engine {

// One call bound in data: a method of a registered component (or other object) by name, with an
// optional fixed argument. A method that takes an argument and has none fixed gets the event's
// value.
struct PersistentCall {
  Ref<Object> target;
  std::string method;
  nlohmann::json argument;  // null: none fixed

  // Calls the method; a destroyed target is skipped. `value` is the event's own value (or null).
  void Invoke(const nlohmann::json& value) const;
};

using ListenerId = int;

template <typename... Args>
class UIEvent {
  static_assert(sizeof...(Args) <= 1, "a widget event carries at most one value");

 public:
  using Listener = std::function<void(Args...)>;

  UIEvent() = default;
  UIEvent(const UIEvent& other) : persistentCalls(other.persistentCalls) {}
  UIEvent& operator=(const UIEvent& other) {
    persistentCalls = other.persistentCalls;
    return *this;
  }

  ListenerId AddListener(Listener listener) {
    _listeners.emplace_back(++_lastId, std::move(listener));
    return _lastId;
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(_listeners, [id](const auto& entry) { return entry.first == id; });
  }
  // Removes the run-time listeners; persistent calls stay.
  void RemoveAllListeners() { _listeners.clear(); }
  int listenerCount() const { return static_cast<int>(_listeners.size()); }

  // Persistent calls first, then listeners in the order they were added. Works on a snapshot, so
  // a listener may add or remove listeners.
  void Invoke(Args... args) {
    nlohmann::json value;
    if constexpr (sizeof...(Args) == 1) value = nlohmann::json(args...);
    const std::vector<PersistentCall> calls = persistentCalls;
    for (const PersistentCall& call : calls) call.Invoke(value);
    const auto listeners = _listeners;
    for (const auto& [id, listener] : listeners) listener(args...);
  }

  std::vector<PersistentCall> persistentCalls;

 private:
  std::vector<std::pair<ListenerId, Listener>> _listeners;
  ListenerId _lastId = 0;
};

}  // namespace engine

namespace engine::meta {

// {"target": <reference>, "method": "Name", "argument": <value>}. The method must exist on the
// target's registered type: a missing one is a load error naming it.
template <>
struct Codec<PersistentCall> {
  static void Read(PersistentCall& out, const nlohmann::json& value, LoadContext& context);
  static nlohmann::json Write(const PersistentCall& in);
  static void Remap(PersistentCall& call, const RefRemap& remap) {
    Codec<Ref<Object>>::Remap(call.target, remap);
  }
};

// An event in data is the array of its persistent calls.
template <typename... Args>
struct Codec<UIEvent<Args...>> {
  static void Read(UIEvent<Args...>& out, const nlohmann::json& value, LoadContext& context) {
    Codec<std::vector<PersistentCall>>::Read(out.persistentCalls, value, context);
  }
  static nlohmann::json Write(const UIEvent<Args...>& in) {
    return Codec<std::vector<PersistentCall>>::Write(in.persistentCalls);
  }
  static void Remap(UIEvent<Args...>& event, const RefRemap& remap) {
    for (PersistentCall& call : event.persistentCalls) Codec<PersistentCall>::Remap(call, remap);
  }
};

}  // namespace engine::meta
