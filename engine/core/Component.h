// Base of every behaviour attached to a GameObject. The engine calls the lifecycle steps in this
// order: OnCreate, OnEnable, OnStart (before the first OnUpdate), OnUpdate each frame, OnDisable,
// OnDestroy; OnApplicationQuit for every live component when the application quits.
#pragma once

#include <cstddef>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *_gameObject; }
  Transform& transform() const;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;
  // True from the moment Destroy takes effect on this component or its object.
  bool IsBeingDestroyed() const { return _beingDestroyed; }

  template <typename T>
  T* GetComponent() const;

  // Starts a routine hosted by this component; its first step runs before this returns.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  // A component type that does not override this has no per-frame step: the first call tells
  // the engine, which stops calling it for every component of that type (so an override never
  // calls this one).
  virtual void OnUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  // The window gained or lost focus; the app went to the background or came back.
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

 private:
  friend class GameObject;
  friend class Application;
  friend class ComponentIndex;

  // Between OnEnable and OnDisable; the application's index follows it.
  void SetLive(bool live);

  GameObject* _gameObject = nullptr;
  bool _enabled = true;
  bool _created = false;  // OnCreate has run
  bool _live = false;     // between OnEnable and OnDisable
  bool _started = false;  // OnStart has run
  bool _beingDestroyed = false;
  size_t _indexSlot = 0;             // place in the application's ComponentIndex
  unsigned long long _sequence = 0;  // registration order in that index
};

}  // namespace engine

// GetComponent<T> is defined with GameObject.
#include "engine/core/GameObject.h"
