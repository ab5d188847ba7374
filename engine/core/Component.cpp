/*
 * Keeps a component's enabled flag, its place in the live index and its routines in step. On an
 * awake, active object, SetEnabled goes through SetLive before the matching hook runs. Routines
 * belong to their host component and end when it is disabled or destroyed.
 */
#include "engine/core/Component.h"

#include "engine/core/Application.h"
#include "engine/core/internal/ApplicationAccess.h"
#include "engine/meta/Type.h"

namespace engine {

Component::~Component() {
  if (Application::HasCurrent()) Application::Current().routines().StopAll(*this);
}

Transform& Component::transform() const {
  return _gameObject->transform();
}

void Component::SetLive(bool live) {
  _live = live;
  ComponentIndex& index = _gameObject->_app->components();
  if (live) {
    index.Live(*this);
  } else {
    index.Dormant(*this);
  }
}

void Component::OnUpdate() {
  if (_gameObject) _gameObject->_app->components().HasNoUpdateStep(*this);
}

bool Component::isActiveAndEnabled() const {
  return _enabled && _gameObject && _gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
  if (_enabled == value) return;
  _enabled = value;
  // Until OnCreate has run on an awake, active object, only the flag changes; GameObject reads it
  // when it brings the component to life.
  if (!_created || _beingDestroyed || !_gameObject->IsAwake() || !_gameObject->activeInHierarchy())
    return;
  if (value && !_live) {
    // Live before the hook, so an OnEnable that disables its own component still gets its
    // OnDisable.
    SetLive(true);
    internal::ApplicationAccess::QueueStart(Application::Current(), *this);
    OnEnable();
  } else if (!value && _live) {
    SetLive(false);
    StopAllRoutines();
    OnDisable();
  }
}

RoutineId Component::StartRoutine(Routine routine) {
  return Application::Current().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
  Application::Current().routines().Stop(id);
}

void Component::StopAllRoutines() {
  Application::Current().routines().StopAll(*this);
}

}  // namespace engine

VORN_TYPE(engine::Component) {}
