/*
 * Runs the game frame by frame and owns the scenes, systems and component index it steps through.
 * Starts and destructions are queued by callers and carried out at fixed points of RunFrame, so an
 * ordinary Destroy leaves its target in place until the systems up to the tweens have run.
 * Callbacks may extend the lists being walked, so those loops go by index and check each component
 * again just before calling it. Shutdown does its work once, whether Run or the destructor gets
 * there first.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Log.h"
#include "engine/core/internal/SceneAccess.h"
#include "engine/core/internal/SceneManagerAccess.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/platform/Http.h"

namespace engine {
namespace {

Application* gCurrent = nullptr;

}  // namespace

Application::Application(std::unique_ptr<Backend> backend)
    : _backend(backend ? std::move(backend) : std::make_unique<HeadlessBackend>()),
      _previous(gCurrent) {
  // Set before the scene manager is built, so code run by its constructor can already use
  // Current(). The earlier application comes back in the destructor, so nested ones must be
  // destroyed in reverse order.
  gCurrent = this;
  _scenes = std::make_unique<SceneManager>();
  _components = std::make_unique<ComponentIndex>(_scenes->persistent());
}

Application::~Application() {
  // Scenes are unloaded while the systems still exist and this application is still current,
  // because OnDisable and OnDestroy steps look both up.
  Shutdown();
  _scenes.reset();
  _systems.clear();
  _systemOrder.clear();
  gCurrent = _previous;
}

Application& Application::Current() {
  if (!gCurrent) throw std::logic_error("no engine::Application is running");
  return *gCurrent;
}

bool Application::HasCurrent() {
  return gCurrent != nullptr;
}

System* Application::AddSystem(std::unique_ptr<System> system) {
  System* added = system.get();
  // upper_bound places a new system behind those of the same phase, so systems sharing a phase
  // step in the order they were added.
  auto it = std::upper_bound(_systemOrder.begin(), _systemOrder.end(), added->Phase(),
                             [](FramePhase phase, const auto& s) { return phase < s->Phase(); });
  _systemOrder.insert(it, std::move(system));
  return added;
}

void Application::StepSystems(FramePhase first, FramePhase last) {
  for (size_t i = 0; i < _systemOrder.size(); ++i) {
    const FramePhase phase = _systemOrder[i]->Phase();
    if (phase >= first && phase <= last) _systemOrder[i]->Step();
  }
}

void Application::RegisterComponent(Component& component) {
  _components->Add(component);
}

void Application::QueueStart(Component& component) {
  // A component that has started is not queued again, so enabling it a second time does not repeat
  // OnStart.
  if (!component._started) _pendingStart.emplace_back(&component);
}

template <typename Fn>
void Application::ForEachLiveComponent(Fn&& fn) {
  const std::vector<Component*>& all = _components->all();
  const size_t count = all.size();  // components added during the loop wait a frame
  for (size_t i = 0; i < count; ++i) {
    Component* c = all[i];
    if (c && c->_live && !c->_beingDestroyed) fn(*c);
  }
}

void Application::RunStartSteps() {
  // Starts queued while starting (a start step that enables others) run in this same step.
  for (size_t i = 0; i < _pendingStart.size(); ++i) {
    Component* c = _pendingStart[i].Get();
    if (!c || c->_started || !c->_live || c->_beingDestroyed) continue;
    // Set before the call, so a second queue entry for the same component is skipped even if
    // OnStart itself causes it.
    c->_started = true;
    c->OnStart();
  }
  // A component that was disabled before its start stays queued and starts in the first frame that
  // finds it live.
  std::erase_if(_pendingStart, [](const Ref<Component>& ref) {
    const Component* c = ref.Get();
    return !c || c->_started;
  });
}

void Application::RunUpdateSteps() {
  // Components registered during the loop wait a frame. A step may enable others, which join
  // the list in registration order: the loop then finds its place again after the last one run.
  const unsigned long long end = _components->nextSequence();
  const std::vector<ComponentIndex::Updater>& updaters = _components->updaters();
  unsigned long long joins = _components->updaterJoins();
  for (size_t i = 0; i < updaters.size() && updaters[i].sequence < end;) {
    // Copied, because OnUpdate may add to the list and move its entries; the sequence is still
    // needed afterwards.
    const ComponentIndex::Updater updater = updaters[i];
    Component* c = updater.component;
    if (c && c->_live && !c->_beingDestroyed && c->_started) c->OnUpdate();
    if (_components->updaterJoins() == joins) {
      ++i;
    } else {
      joins = _components->updaterJoins();
      // Example: sequences 1, 2, 5 with 5 just run at index 2. If 3 joins, 5 moves to index 3, and
      // a plain ++i would run it twice. Searching by sequence continues behind 5, and 3 waits for
      // the next frame.
      i = _components->UpdaterAfter(updater.sequence);
    }
  }
}

void Application::RunFrame() {
  _backend->PollEvents(*this, _inputTracker);
  _inputTracker.Snapshot(_input);
  Http::Poll();

  const float realStep =
      std::clamp(static_cast<float>(_backend->NextRealStep()), 0.0f, kMaxRealStepSeconds);
  // A long stall counts as kMaxRealStepSeconds at most and a negative step as 0. With time scale
  // 0.5, a real step of 0.02 s adds 0.02 to unscaledTime and 0.01 to time.
  _time.unscaledDeltaTime = realStep;
  _time.deltaTime = realStep * _time.timeScale;
  _time.unscaledTime += realStep;
  _time.time += _time.deltaTime;
  ++_time.frameCount;

  internal::SceneManagerAccess::ProcessPendingLoads(*_scenes);
  RunStartSteps();
  RunUpdateSteps();
  _routines.Step(_time.time, _time.unscaledTime, _time.frameCount);
  StepSystems(FramePhase::Physics, FramePhase::Tweens);
  RunDestruction();
  StepSystems(FramePhase::Layout, FramePhase::CacheUpkeep);
  _backend->Render(*this);
}

long long Application::Run(long long maxFrames) {
  long long frames = 0;
  // Quit() lets the current frame finish. With maxFrames 0 no frame runs, but the shutdown below
  // still does.
  while (!_quitRequested && (maxFrames < 0 || frames < maxFrames)) {
    RunFrame();
    ++frames;
  }
  Shutdown();
  return frames;
}

void Application::Shutdown(const std::function<void()>& afterQuitSteps) {
  if (_shutDown) return;
  // Set before the callbacks, so a Shutdown call made from one of them returns at once.
  _shutDown = true;
  if (_httpGraceAtQuit.count() > 0) Http::Settle(_httpGraceAtQuit);
  ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
  if (afterQuitSteps) afterQuitSteps();
  internal::SceneManagerAccess::UnloadAll(*_scenes);
  _components->Compact();
  _pendingStart.clear();
}

void Application::NotifyFocus(bool hasFocus) {
  if (!hasFocus) _inputTracker.ReleaseAll();
  ForEachLiveComponent([&](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void Application::NotifyPause(bool paused) {
  ForEachLiveComponent([&](Component& c) { c.OnApplicationPause(paused); });
}

// --- Destruction ---

void Application::Destroy(GameObject& object, float delaySeconds) {
  if (delaySeconds > 0) {
    // Due by scaled time: a delay of 2 asked for at time 10 falls due at 12, and not while the
    // time scale is 0.
    _destroyLater.push_back({Ref<Object>(&object), _time.time + delaySeconds});
  } else {
    _destroyNow.emplace_back(&object);
  }
}

void Application::Destroy(Component& component, float delaySeconds) {
  if (delaySeconds > 0) {
    _destroyLater.push_back({Ref<Object>(&component), _time.time + delaySeconds});
  } else {
    _destroyNow.emplace_back(&component);
  }
}

void Application::RunDestruction() {
  for (auto it = _destroyLater.begin(); it != _destroyLater.end();) {
    if (_time.time >= it->at) {
      _destroyNow.push_back(it->target);
      it = _destroyLater.erase(it);
    } else {
      ++it;
    }
  }
  // A destroy step may destroy more; those go in this same pass.
  for (size_t i = 0; i < _destroyNow.size(); ++i) {
    // Null when the target is already gone, such as a child queued after its parent; both casts
    // then fail and the entry is skipped.
    Object* target = _destroyNow[i].Get();
    if (auto* object = dynamic_cast<GameObject*>(target)) {
      DestroyImmediate(*object);
    } else if (auto* component = dynamic_cast<Component*>(target)) {
      DestroyImmediate(*component);
    }
  }
  _destroyNow.clear();
  _components->Compact();
}

void Application::DestroyImmediate(GameObject& object) {
  object.MarkBeingDestroyed();
  std::vector<GameObject*> subtree;
  auto collect = [&](auto&& self, GameObject& o) -> void {
    subtree.push_back(&o);
    for (Transform* child : o.transform().children()) self(self, child->gameObject());
  };
  collect(collect, object);
  // The whole subtree is disabled before the first OnDestroy runs, so no destroy step meets a
  // sibling or child that is still live. Components that were not live get no OnDisable.
  for (GameObject* o : subtree) {
    for (const auto& c : o->components()) {
      if (c->_live) {
        c->SetLive(false);
        c->StopAllRoutines();
        c->OnDisable();
      }
    }
  }
  for (GameObject* o : subtree)
    for (const auto& c : o->components())
      if (c->_created) c->OnDestroy();
  for (GameObject* o : subtree) o->_awake = false;  // no more steps while links are cut
  object.transform().SetParent(nullptr, false);
  // Children first, so that no object outlives the transform links it points at.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it)
    internal::SceneAccess::Release((*it)->scene(), **it);
}

void Application::DestroyAllImmediate(const std::vector<GameObject*>& roots) {
  // Marks every root first, so callbacks run while one is destroyed can tell that the others are
  // going too.
  for (GameObject* root : roots) root->MarkBeingDestroyed();
  for (GameObject* root : roots) DestroyImmediate(*root);
}

void Application::DestroyImmediate(Component& component) {
  component._beingDestroyed = true;
  HierarchyVersion::Changed();
  if (component._live) {
    component.SetLive(false);
    component.StopAllRoutines();
    component.OnDisable();
  }
  if (component._created) component.OnDestroy();
  // Takes ownership from the object; the component is deleted when `owned` goes out of scope, so
  // the reference must not be used after this call.
  std::unique_ptr<Component> owned = component.gameObject().TakeComponent(component);
}

}  // namespace engine
