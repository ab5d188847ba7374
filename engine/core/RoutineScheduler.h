// Runs the timed routines of every component once per frame, in the order they were started.
// Engine-internal: game code uses Component::StartRoutine and the awaitables of Routine.h.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;

enum class RoutineWait { None, ScaledTime, RealTime, Frame, Predicate, Nested };

struct RoutineEntry {
  RoutineId id = 0;
  Component* host = nullptr;
  Routine::Handle root;
  std::coroutine_handle<> leaf;  // the innermost routine that is suspended
  RoutineWait wait = RoutineWait::None;
  double until = 0;
  std::function<bool()> predicate;
  long long lastFrame = 0;  // frame of the last step: one step per frame at most
  bool running = false;
  bool stopped = false;
};

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineId Start(Component& host, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component& host);
  // Resumes every routine whose wait is over; scaled and real clocks in seconds.
  void Step(double scaledTime, double realTime, long long frame);
  size_t Count() const;

  // The entry whose routine is executing now (set while resuming), for the awaitables.
  static RoutineEntry& Running();
  double scaledTime() const { return _scaledTime; }
  double realTime() const { return _realTime; }
  static RoutineScheduler& Current();

 private:
  void Resume(RoutineEntry& entry);
  void Sweep();

  std::vector<std::unique_ptr<RoutineEntry>> _entries;
  RoutineId _nextId = 1;
  bool _stepping = false;
  double _scaledTime = 0;
  double _realTime = 0;
};

}  // namespace engine
