// Priority events and reactive values against a plain loop over std::function holding the same
// callables. Each event benchmark also times that baseline in the same run and reports the ratio
// as the counter "x_std_function" (the event is expected within 3x at 10 listeners).
#include "common/events/PriorityEvent.h"
#include "common/flags/GenericFlag.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

using com::veltorn::common::events::PriorityEvent;
using com::veltorn::common::flags::GenericFlag;

// What each listener does: keep the value so nothing is optimised away.
struct Sink {
  long total = 0;
  void OnInt(int v) { benchmark::DoNotOptimize(total += v); }
  void OnFloat(float v) { benchmark::DoNotOptimize(total += static_cast<long>(v)); }
};

using Clock = std::chrono::steady_clock;

double NanosecondsPerCall(Clock::duration elapsed, int64_t calls) {
  return std::chrono::duration<double, std::nano>(elapsed).count() / static_cast<double>(calls);
}

std::vector<std::function<void(int)>> SameCallables(std::vector<Sink>& sinks) {
  std::vector<std::function<void(int)>> listeners;
  for (auto& sink : sinks) listeners.emplace_back([&sink](int v) { sink.OnInt(v); });
  return listeners;
}

void CallAll(const std::vector<std::function<void(int)>>& listeners, int value) {
  for (const auto& listener : listeners) listener(value);
  benchmark::ClobberMemory();
}

// Times the baseline over as many calls as the benchmark made.
double BaselineNanoseconds(std::vector<Sink>& sinks, int64_t calls) {
  const auto listeners = SameCallables(sinks);
  const auto start = Clock::now();
  for (int64_t i = 0; i < calls; ++i) CallAll(listeners, static_cast<int>(i));
  return NanosecondsPerCall(Clock::now() - start, calls);
}

void BM_PriorityEventFire(benchmark::State& state) {
  std::vector<Sink> sinks(static_cast<std::size_t>(state.range(0)));
  PriorityEvent<int> event("bench");
  for (auto& sink : sinks) event.AddListener({&sink, &Sink::OnInt});
  int value = 0;
  const auto start = Clock::now();
  for (auto _ : state) {
    event.Fire(++value);
    benchmark::ClobberMemory();
  }
  const double eventNs = NanosecondsPerCall(Clock::now() - start, state.iterations());
  state.counters["x_std_function"] = eventNs / BaselineNanoseconds(sinks, state.iterations());
}
BENCHMARK(BM_PriorityEventFire)->Arg(1)->Arg(10)->Arg(100);

// The baseline on its own: the same callables in a vector, called in order.
void BM_StdFunctionLoop(benchmark::State& state) {
  std::vector<Sink> sinks(static_cast<std::size_t>(state.range(0)));
  const auto listeners = SameCallables(sinks);
  int value = 0;
  for (auto _ : state) CallAll(listeners, ++value);
}
BENCHMARK(BM_StdFunctionLoop)->Arg(1)->Arg(10)->Arg(100);

// A write that changes the value, so the change event fires to every listener.
void BM_GenericFlagWrite(benchmark::State& state) {
  std::vector<Sink> sinks(static_cast<std::size_t>(state.range(0)));
  GenericFlag<float> flag("bench", 0.0f);
  for (auto& sink : sinks) flag.AddListener({&sink, &Sink::OnFloat}, false);
  float value = 0.0f;
  const auto start = Clock::now();
  for (auto _ : state) {
    value = value == 0.0f ? 1.0f : 0.0f;
    flag.SetState(value);
    benchmark::ClobberMemory();
  }
  const double writeNs = NanosecondsPerCall(Clock::now() - start, state.iterations());
  state.counters["x_std_function"] = writeNs / BaselineNanoseconds(sinks, state.iterations());
}
BENCHMARK(BM_GenericFlagWrite)->Arg(10);

}  // namespace
