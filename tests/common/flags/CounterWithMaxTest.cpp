/*
 * Checks a group of three linked counters: a current value kept between 0 and a max, the max
 * itself, and the missed amount between them. Changes made through the group's own methods keep
 * the three in step, which ExpectState verifies after each stage. Starting values and direct
 * writes bypass part of that upkeep, and separate tests fix what happens then.
 */
#include "common/flags/CounterWithMax.h"

#include "common/flags/PositiveCounterWithMax.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace com::veltorn::common::flags {
namespace {

void ExpectState(CounterWithMax& counter, int current, int max, int missed) {
  EXPECT_EQ(counter.CurrentValue(), current);
  EXPECT_EQ(counter.MaxValue(), max);
  EXPECT_EQ(counter.MissedValue(), missed);
}

TEST(CounterWithMaxTest, ChangeStaysBetweenZeroAndTheMax) {
  CounterWithMax hp("hp", 3, 5);
  ExpectState(hp, 3, 5, 2);
  // 3 + 4 stops at the max of 5, so 2 is returned.
  EXPECT_EQ(hp.Change(4), 2);
  ExpectState(hp, 5, 5, 0);
  EXPECT_EQ(hp.Change(-7), -5);
  ExpectState(hp, 0, 5, 5);
  EXPECT_EQ(hp.SetCurrent(4), 4);
  ExpectState(hp, 4, 5, 1);
}

TEST(CounterWithMaxTest, StaysRightAtTheIntLimits) {
  constexpr int kMax = std::numeric_limits<int>::max();
  CounterWithMax hp("hp", kMax - 2, kMax);
  EXPECT_EQ(hp.Change(kMax), 2);
  ExpectState(hp, kMax, kMax, 0);
  EXPECT_EQ(hp.Change(-kMax), -kMax);
  ExpectState(hp, 0, kMax, kMax);
  // The max already sits at the int limit, so this must leave it there rather than wrap.
  hp.ChangeMax(kMax);
  ExpectState(hp, 0, kMax, kMax);
  // Missed would be kMax - (-5), past the limit.
  CounterWithMax below("below", -5, kMax);
  EXPECT_EQ(below.MissedValue(), kMax);
}

TEST(CounterWithMaxTest, LoweringTheMaxPullsTheCurrentDown) {
  CounterWithMax hp("hp", 5, 5);
  EXPECT_EQ(hp.ChangeMax(-3), -3);
  ExpectState(hp, 2, 2, 0);
  EXPECT_EQ(hp.ChangeMax(-9), -9);  // reported as asked; the max stops at 0
  ExpectState(hp, 0, 0, 0);
  hp.SetMax(4);
  ExpectState(hp, 0, 4, 4);
}

TEST(CounterWithMaxTest, InitialValuesAreNotClamped) {
  CounterWithMax over("over", 7, 5);
  ExpectState(over, 7, 5, 0);
  // One more than 7 is cut to the max, so adding one here lowers the current value to 5.
  over.AddOne();
  ExpectState(over, 5, 5, 0);
}

TEST(CounterWithMaxTest, NamesItsCounters) {
  CounterWithMax hp("hp", 1, 2);
  EXPECT_EQ(hp.Current().Name(), "hp current");
  EXPECT_EQ(hp.Max().Name(), "hp max");
  EXPECT_EQ(hp.Missed().Name(), "hp missed");
}

TEST(CounterWithMaxTest, RaiseEventsFiresAllThreeInOrder) {
  CounterWithMax hp("hp", 1, 3);
  std::vector<std::string> fired;
  // Listeners are attached in the reverse of the expected order, so the order seen can come from
  // RaiseEvents alone.
  for (Counter* counter : {&hp.Missed(), &hp.Max(), &hp.Current()}) {
    counter->AddListener(
        [&fired, counter](int v) { fired.push_back(counter->Name() + "=" + std::to_string(v)); },
        false);
  }
  hp.RaiseEvents();
  EXPECT_EQ(fired, (std::vector<std::string>{"hp current=1", "hp max=3", "hp missed=2"}));
}

TEST(CounterWithMaxTest, DirectWritesLeaveMissedUntilTheSerializerHooks) {
  CounterWithMax hp("hp", 1, 3);
  // This moves the max alone: missed stays at 3 - 1 = 2 until OnDeserialize recomputes it as 10 -
  // 1 = 9.
  hp.MaxValue(10);
  EXPECT_EQ(hp.MissedValue(), 2);
  hp.OnDeserialize();
  EXPECT_EQ(hp.MissedValue(), 9);
}

TEST(PositiveCounterWithMaxTest, StartsEmpty) {
  PositiveCounterWithMax ammo("ammo");
  ExpectState(ammo, 0, 0, 0);
  ammo.SetMax(3);
  ammo.SubtractOne();
  ExpectState(ammo, 0, 3, 3);
}

}  // namespace
}  // namespace com::veltorn::common::flags
