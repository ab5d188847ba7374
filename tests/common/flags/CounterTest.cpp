/*
 * Checks a Counter's arithmetic: a change is clamped to the range from the minimum, 0 unless
 * SetMinimal says otherwise, up to the int limit. Two channels are compared throughout: listeners
 * fire when the value moved, while OnChanged reports the amount applied even when that is 0.
 */
#include "common/flags/Counter.h"

#include "common/events/PriorityEvent.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace com::veltorn::common::flags {
namespace {

// Both lambdas capture this, so an Observed must stay where it was built and outlive the counter's
// last change.
struct Observed {
  explicit Observed(Counter& counter) {
    counter.AddListener([this](int v) { fired.push_back(v); }, false);
    counter.OnChanged = [this](int applied) { reported.push_back(applied); };
  }
  std::vector<int> fired;
  std::vector<int> reported;
};

TEST(CounterTest, ChangeClampsAtTheMinimumAndReportsWhatWasApplied) {
  struct Case {
    int start, diff, applied, after;
  };
  // For example, 4 - 6 would be -2, so the value stops at 0 and -4 is applied. A start of -3 is
  // kept as given, but the first change lifts it: -3 + 1 is still below 0, so it becomes 0 and 3
  // is reported.
  for (const Case& c : {Case{0, -1, 0, 0}, Case{0, -5, 0, 0}, Case{0, 3, 3, 3}, Case{4, -6, -4, 0},
                        Case{-3, 1, 3, 0}}) {
    Counter counter("coins", c.start);
    Observed observed(counter);
    EXPECT_EQ(counter.Change(c.diff), c.applied) << c.start << " + " << c.diff;
    EXPECT_EQ(counter.Value(), c.after);
    EXPECT_EQ(observed.reported, std::vector<int>{c.applied});
    EXPECT_EQ(observed.fired.size(), c.after == c.start ? 0u : 1u);
  }
}

// A value near the int limit stops there instead of wrapping round to the other end.
TEST(CounterTest, StopsAtTheIntLimits) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  struct Case {
    int start, minimal, diff, applied, after;
  };
  // In the last row -1 + kMin lies one below the int range, so the value stops at kMin and kMin +
  // 1 is applied.
  for (const Case& c : {Case{kMax - 1, 0, 5, 1, kMax}, Case{kMax, 0, kMax, 0, kMax},
                        Case{kMin + 1, kMin, -5, -1, kMin}, Case{-1, kMin, kMin, kMin + 1, kMin}}) {
    Counter counter("coins", c.start);
    counter.SetMinimal(c.minimal);
    EXPECT_EQ(counter.Change(c.diff), c.applied) << c.start << " + " << c.diff;
    EXPECT_EQ(counter.Value(), c.after) << c.start << " + " << c.diff;
  }
  Counter far("coins", -5);
  far.SetMinimal(kMin);
  // The step from -5 to kMax is itself too large for an int, yet the target must be reached
  // exactly.
  far.SetValue(kMax);
  EXPECT_EQ(far.Value(), kMax);
}

TEST(CounterTest, SubstractOneAtZeroFiresNothingAndReportsZero) {
  Counter counter("lives");
  Observed observed(counter);
  counter.SubstractOne();
  EXPECT_TRUE(observed.fired.empty());
  EXPECT_EQ(observed.reported, std::vector<int>{0});
}

TEST(CounterTest, SetMinimalRaisesAValueBelowIt) {
  Counter low("low", 4), high("high", 12);
  Observed lowSeen(low), highSeen(high);
  low.SetMinimal(10);
  // 12 - 5 gives 7, which is raised to 10, so -2 is reported.
  high.SetMinimal(10).Change(-5);
  EXPECT_EQ(low.Value(), 10);
  EXPECT_EQ(lowSeen.fired, std::vector<int>{10});
  EXPECT_EQ(high.Value(), 10);
  EXPECT_EQ(highSeen.reported, std::vector<int>{-2});
}

TEST(CounterTest, SetValueGoesThroughChange) {
  Counter counter("set", 2);
  Observed observed(counter);
  counter.SetValue(-4);
  EXPECT_EQ(counter.Value(), 0);
  EXPECT_EQ(observed.reported, std::vector<int>{-2});
}

TEST(CounterTest, CountsFiringsOfAnyEvent) {
  Counter counter("jumps");
  events::PriorityEvent<float> jumped("jumped");
  // AddOne ignores the event's argument: firing 1.0 and 2.0 adds 2, not 3.
  jumped.AddListener({&counter, &Counter::AddOne<float>});
  jumped.Fire(1.0f);
  jumped.Fire(2.0f);
  EXPECT_EQ(counter.Value(), 2);
  jumped.RemoveListener({&counter, &Counter::AddOne<float>});
  jumped.Fire(3.0f);
  EXPECT_EQ(counter.Value(), 2);
}

}  // namespace
}  // namespace com::veltorn::common::flags
