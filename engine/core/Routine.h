// Timed routines: C++20 coroutines hosted by a component and driven by the frame loop.
//
//   engine::Routine Blink() {
//     co_await engine::WaitSeconds(0.5f);   // scaled time: never ends while paused
//     co_await engine::NextFrame();
//     co_await engine::WaitUntil([this] { return ready; });
//     co_await OtherRoutine();              // runs a nested routine to its end
//   }
//   StartRoutine(Blink());                  // the first step runs inside this call
//
// A routine stops when its host component is disabled or destroyed, or by StopRoutine(s).
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

class RoutineScheduler;
struct RoutineEntry;

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
    RoutineEntry* entry = nullptr;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  // Awaiting a routine runs it nested inside the awaiting one.
  bool await_ready() const noexcept { return !_handle || _handle.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
  void await_resume() const noexcept {}

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle handle) : _handle(handle) {}
  Handle Release() { return std::exchange(_handle, {}); }

  Handle _handle;
};

// Waits the given seconds of scaled time (Time::deltaTime accumulates; 0 while paused).
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

// Waits the given seconds of real time, unaffected by the time scale.
struct WaitSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

// Resumes in the routine step of the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

// Resumes in the first routine step (from the next frame on) in which the predicate holds.
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h);
  void await_resume() const noexcept {}
};

using RoutineId = unsigned long long;

}  // namespace engine
