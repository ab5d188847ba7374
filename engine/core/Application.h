// One running game: scenes, time, input, routines and systems, stepped frame by frame.
//
// Frame order (RunFrame):
//   1. input snapshot (the back end's events of this frame), then HTTP completions
//   2. time advance: frame time = real step (clamped to kMaxRealStepSeconds) x time scale
//   3. pending scene loads
//   4. start steps of components enabled since the last frame
//   5. per-frame steps, in component creation order
//   6. timed routines
//   7. the systems of FramePhase::Physics to Tweens: physics (rigid bodies, then trigger
//      enter/exit), the UI's pointer and key events, animators with their events, tweens
//   8. end-of-frame destruction (Destroy calls of this frame and delayed ones that are due)
//   9. the systems of FramePhase::Layout to CacheUpkeep: the UI layout pass, the mixer, the
//      drawing data (built when the back end asks for it: a headless run builds none), the
//      resource cache's upkeep
//  10. the back end draws
// One Application is current at a time; objects and components belong to it.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Backend.h"
#include "engine/core/ComponentIndex.h"
#include "engine/core/Input.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class GameObject;
namespace internal {
struct ApplicationAccess;
}

class Application {
 public:
  // Without a back end the headless one is used (fixed 1/60 s step, scripted input).
  explicit Application(std::unique_ptr<Backend> backend = nullptr);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application& Current();
  static bool HasCurrent();

  void RunFrame();
  // Runs frames until Quit() or until maxFrames have run (negative: no limit), then runs the
  // quit step. Returns the number of frames run.
  long long Run(long long maxFrames = -1);
  void Quit() { _quitRequested = true; }
  bool quitRequested() const { return _quitRequested; }
  // Gives HTTP requests in flight up to the grace to complete (see SetHttpGraceAtQuit), calls
  // OnApplicationQuit on every live component, then `afterQuitSteps` (which sees the scenes as
  // the quit left them: a trace's last entry), then unloads every scene. Runs once.
  void Shutdown(const std::function<void()>& afterQuitSteps = {});
  // Real time the quit step waits for HTTP answers on their way; none unless set.
  void SetHttpGraceAtQuit(std::chrono::milliseconds grace) { _httpGraceAtQuit = grace; }

  Backend& backend() { return *_backend; }
  TimeState& time() { return _time; }
  const InputState& input() const { return _input; }
  InputTracker& inputTracker() { return _inputTracker; }
  RoutineScheduler& routines() { return _routines; }
  SceneManager& scenes() { return *_scenes; }

  template <typename T>
  T& GetSystem() {
    auto it = _systems.find(&typeid(T));
    if (it == _systems.end())
      it = _systems.emplace(&typeid(T), AddSystem(std::make_unique<T>())).first;
    return static_cast<T&>(*it->second);
  }
  template <typename T>
  T* FindSystem() {
    auto it = _systems.find(&typeid(T));
    return it == _systems.end() ? nullptr : static_cast<T*>(it->second);
  }

  // The back end reports focus and background changes (the game saves on both).
  void NotifyFocus(bool hasFocus);
  void NotifyPause(bool paused);

  // The loaded components by type: what the object searches read.
  ComponentIndex& components() { return *_components; }

 private:
  friend struct internal::ApplicationAccess;
  void RegisterComponent(Component& component);
  void QueueStart(Component& component);
  void Destroy(GameObject& object, float delaySeconds);
  void Destroy(Component& component, float delaySeconds);
  void DestroyImmediate(GameObject& object);
  void DestroyImmediate(Component& component);
  void DestroyAllImmediate(const std::vector<GameObject*>& roots);
  struct DelayedDestroy {
    Ref<Object> target;
    double at;  // scaled time
  };
  System* AddSystem(std::unique_ptr<System> system);
  // The systems of the phases from `first` to `last`, in phase order.
  void StepSystems(FramePhase first, FramePhase last);
  void RunStartSteps();
  void RunUpdateSteps();
  void RunDestruction();
  template <typename Fn>
  void ForEachLiveComponent(Fn&& fn);

  std::unique_ptr<Backend> _backend;
  TimeState _time;
  InputState _input;
  InputTracker _inputTracker;
  RoutineScheduler _routines;
  std::unique_ptr<SceneManager> _scenes;
  // Keyed by the type's type_info, which is unique in one executable: found without comparing
  // names.
  std::unordered_map<const std::type_info*, System*> _systems;
  std::vector<std::unique_ptr<System>> _systemOrder;
  std::unique_ptr<ComponentIndex> _components;
  std::vector<Ref<Component>> _pendingStart;
  std::vector<Ref<Object>> _destroyNow;
  std::vector<DelayedDestroy> _destroyLater;
  unsigned long long _nextCreationIndex = 0;
  bool _quitRequested = false;
  std::chrono::milliseconds _httpGraceAtQuit{0};
  bool _shutDown = false;
  Application* _previous = nullptr;
};

}  // namespace engine
