/*
 * Keeps one heap-allocated entry per started routine and resumes its innermost suspended
 * coroutine, the leaf, when the recorded wait is over. Start runs the first step at once. From
 * then on, each awaitable writes its condition into the entry before control returns, and Step
 * tests that condition once per frame. Stopping only sets a flag, and Sweep later destroys the
 * coroutine frames, because a routine may stop itself while it is still executing.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

RoutineEntry* gRunning = nullptr;

}  // namespace

// --- Routine ---

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& promise = h.promise();
  // A finished nested routine hands control straight to the routine awaiting it, within the same
  // Resume call. The leaf must move back to that parent first, or the next step would resume a
  // coroutine that has already ended.
  if (promise.continuation) {
    if (promise.entry) promise.entry->leaf = promise.continuation;
    return promise.continuation;
  }
  // A root routine has nobody to continue, so control goes back to Resume, which then sees
  // root.done().
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Errorf("Routine failed: {}", e.what());
  } catch (...) {
    Log::Error("Routine failed with an unknown exception");
  }
  // Only marks the entry. The frame is still executing here, so it is destroyed later by Sweep.
  if (entry) entry->stopped = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (_handle) _handle.destroy();
    _handle = std::exchange(other._handle, {});
  }
  return *this;
}

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(
    std::coroutine_handle<promise_type> parent) noexcept {
  RoutineEntry* entry = parent.promise().entry;
  // The nested routine shares its parent's entry, so a wait at any depth is recorded in the one
  // place Step looks. Returning its handle starts it immediately, without waiting for a frame.
  _handle.promise().continuation = parent;
  _handle.promise().entry = entry;
  if (entry) {
    entry->leaf = _handle;
    entry->wait = RoutineWait::Nested;
  }
  return _handle;
}

// --- Awaitables ---

void WaitSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  // The entry must be set by now: Start sets it for a root routine, and Routine::await_suspend
  // passes it down to nested ones.
  RoutineEntry& entry = *h.promise().entry;
  entry.leaf = h;
  entry.wait = RoutineWait::ScaledTime;
  // The deadline counts from the clock of the latest Step. At scaled time 2.0, a wait of 0.5 gives
  // 2.5, and the first step at or past 2.5 resumes the routine.
  entry.until = RoutineScheduler::Current().scaledTime() + seconds;
}

void WaitSecondsRealtime::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  RoutineEntry& entry = *h.promise().entry;
  entry.leaf = h;
  entry.wait = RoutineWait::RealTime;
  entry.until = RoutineScheduler::Current().realTime() + seconds;
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  RoutineEntry& entry = *h.promise().entry;
  entry.leaf = h;
  entry.wait = RoutineWait::Frame;
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  RoutineEntry& entry = *h.promise().entry;
  entry.leaf = h;
  entry.wait = RoutineWait::Predicate;
  entry.predicate = std::move(predicate);
}

// --- Scheduler ---

RoutineScheduler::~RoutineScheduler() {
  // Destroying the root is enough: a nested Routine being awaited lives in its parent's frame, and
  // its destructor frees its own coroutine.
  for (auto& entry : _entries)
    if (entry->root) entry->root.destroy();
}

RoutineScheduler& RoutineScheduler::Current() { return Application::Current().routines(); }

// Valid only while a routine is executing, since gRunning is null otherwise.
RoutineEntry& RoutineScheduler::Running() { return *gRunning; }

RoutineId RoutineScheduler::Start(Component& host, Routine routine) {
  // Takes ownership from the Routine, whose destructor would otherwise free the coroutine on
  // return. An empty Routine yields id 0, which no entry gets because ids begin at 1.
  Routine::Handle handle = routine.Release();
  if (!handle) return 0;
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = _nextId++;
  entry->host = &host;
  entry->root = handle;
  entry->leaf = handle;
  // Its first step is now, so it is not resumed again in this frame's routine step.
  entry->lastFrame = Application::Current().time().frameCount;
  handle.promise().entry = entry.get();
  // Entries sit behind unique_ptr, so this reference stays valid if the first step starts more
  // routines and the vector reallocates.
  RoutineEntry& started = *entry;
  _entries.push_back(std::move(entry));
  Resume(started);
  const RoutineId id = started.id;
  Sweep();
  return id;
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& entry : _entries)
    if (entry->id == id) entry->stopped = true;
  Sweep();
}

void RoutineScheduler::StopAll(const Component& host) {
  for (auto& entry : _entries)
    if (entry->host == &host) entry->stopped = true;
  Sweep();
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(),
                                           [](const auto& e) { return !e->stopped; }));
}

void RoutineScheduler::Step(double scaledTime, double realTime, long long frame) {
  _scaledTime = scaledTime;
  _realTime = realTime;
  _stepping = true;
  const size_t count = _entries.size();  // routines started during this step wait a frame
  for (size_t i = 0; i < count && i < _entries.size(); ++i) {
    RoutineEntry& entry = *_entries[i];
    // Skipping stopped entries here also keeps their predicates from being called after their host
    // has stopped them.
    if (entry.stopped || entry.lastFrame >= frame) continue;
    bool ready = false;
    switch (entry.wait) {
      case RoutineWait::ScaledTime: ready = _scaledTime >= entry.until; break;
      case RoutineWait::RealTime: ready = _realTime >= entry.until; break;
      case RoutineWait::Frame: ready = true; break;
      case RoutineWait::Predicate: ready = entry.predicate && entry.predicate(); break;
      // These entries have no condition that Step can test, so they are left suspended.
      case RoutineWait::None:
      case RoutineWait::Nested: ready = false; break;
    }
    if (!ready) continue;
    entry.lastFrame = frame;
    Resume(entry);
  }
  _stepping = false;
  Sweep();
}

void RoutineScheduler::Resume(RoutineEntry& entry) {
  // Resumes can nest, because a routine may start another one. The outer entry is put back
  // afterwards.
  RoutineEntry* previous = gRunning;
  gRunning = &entry;
  entry.running = true;
  // The old wait is cleared before resuming, since the coroutine records its next wait during
  // resume() and clearing afterwards would erase it.
  entry.wait = RoutineWait::None;
  entry.predicate = nullptr;
  entry.leaf.resume();
  entry.running = false;
  gRunning = previous;
  if (entry.root.done()) entry.stopped = true;
}

void RoutineScheduler::Sweep() {
  if (_stepping) return;  // Step sweeps once it is done; indices must stay valid until then
  for (auto it = _entries.begin(); it != _entries.end();) {
    RoutineEntry& entry = **it;
    // A running entry is left in place even when stopped, as destroying a coroutine that is not
    // suspended is undefined. The Start or Step call that resumed it sweeps again afterwards.
    if (entry.stopped && !entry.running) {
      entry.root.destroy();
      it = _entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
