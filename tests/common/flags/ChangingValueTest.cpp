/*
 * Pins down when a flag built on GenericFlag calls its listeners: on a write that differs from the
 * stored value, on RaiseEvent, or inside AddListener when its second argument is left out.
 * Listeners are either an object and method pair, recorded through Seen, or lambdas, which may
 * leave out the value parameter. Most tests pass false to AddListener so that the initial call
 * does not mix with the calls under test.
 */
#include "common/flags/ChangingValue.h"

#include "common/flags/GenericFlag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace com::veltorn::common::flags {
namespace {

template <typename T>
struct Seen {
  std::vector<T> values;
  void On(T v) { values.push_back(v); }
};

TEST(ChangingValueTest, OnlyARealChangeFires) {
  GenericFlag<int> flag("speed", 3);
  Seen<int> seen;
  flag.AddListener({&seen, &Seen<int>::On}, false);
  flag.SetState(3);
  flag.SetState(4);
  // Value with an argument is a write like SetState; 4 is already stored, so the record keeps its
  // single entry.
  flag.Value(4);
  EXPECT_EQ(seen.values, std::vector<int>{4});
  EXPECT_EQ(flag.Value(), 4);
}

TEST(ChangingValueTest, FloatingWritesOfTheSameValueFireNothing) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float from, to;
    bool fires;
  };
  // NaN is unequal to itself under ==, so a bare comparison would take NaN to NaN for a change and
  // fire. Zero and minus zero compare equal, so that write is silent too.
  for (const Case& c : {Case{kNaN, kNaN, false}, Case{0.0f, -0.0f, false}, Case{0.0f, kNaN, true},
                        Case{kNaN, 1.0f, true}}) {
    GenericFlag<float> flag("f", c.from);
    int calls = 0;
    flag.AddListener([&] { ++calls; }, false);
    flag.SetState(c.to);
    EXPECT_EQ(calls, c.fires ? 1 : 0) << c.from << " -> " << c.to;
  }
}

TEST(ChangingValueTest, ReferenceValuesCompareByTheirOwnEquality) {
  GenericFlag<std::string> text("text", "a");
  int textCalls = 0;
  text.AddListener([&] { ++textCalls; }, false);
  text.SetState(std::string("a"));
  text.SetState("b");
  EXPECT_EQ(textCalls, 1);

  auto first = std::make_shared<int>(1);
  GenericFlag<std::shared_ptr<int>> object("object", nullptr);
  int objectCalls = 0;
  object.AddListener([&] { ++objectCalls; }, false);
  object.SetState(nullptr);
  object.SetState(first);
  object.SetState(std::make_shared<int>(1));  // another object, though an equal number
  EXPECT_EQ(objectCalls, 2);
}

TEST(ChangingValueTest, RunCallsTheListenerAtOnceWithTheCurrentValue) {
  GenericFlag<int> flag("progress", 7);
  Seen<int> withRun, withoutRun;
  flag.AddListener({&withRun, &Seen<int>::On});
  flag.AddListener({&withoutRun, &Seen<int>::On}, false);
  EXPECT_EQ(withRun.values, std::vector<int>{7});
  EXPECT_TRUE(withoutRun.values.empty());
}

TEST(ChangingValueTest, AWriteFromTheFirstCallIsNotSeenByThatListener) {
  GenericFlag<int> flag("self", 0);
  std::vector<int> seen;
  flag.AddListener([&](int v) {
    seen.push_back(v);
    // This first call runs inside AddListener with 0. The nested write stores 1, but the listener
    // must not be called again for it, so seen holds 0 alone.
    if (v == 0) flag.SetState(1);
  });
  EXPECT_EQ(seen, std::vector<int>{0});
  EXPECT_EQ(flag.Value(), 1);
}

TEST(ChangingValueTest, RaiseEventFiresWithoutAChange) {
  GenericFlag<double> flag("raise", 2.5);
  Seen<double> seen;
  flag.AddListener({&seen, &Seen<double>::On}, false);
  flag.RaiseEvent();
  EXPECT_EQ(seen.values, std::vector<double>{2.5});
}

TEST(ChangingValueTest, ListenersCanBeRemovedByIdentity) {
  GenericFlag<int> flag("removal", 0);
  Seen<int> seen;
  flag.AddListener({&seen, &Seen<int>::On}, false);
  // The pair is built anew here, so removal has to match on its object and method, not on the
  // instance passed to AddListener.
  flag.RemoveListener({&seen, &Seen<int>::On});
  flag.SetState(1);
  EXPECT_TRUE(seen.values.empty());
}

TEST(ChangingValueTest, ListenersSeeTheNewValueThroughTheFlagToo) {
  GenericFlag<int> flag("through", 0);
  int read = -1;
  // Reading through the flag proves the order: had the event fired before the store, read would be
  // 0 rather than 5.
  flag.AddListener([&] { read = flag.Value(); }, false);
  flag.SetState(5);
  EXPECT_EQ(read, 5);
}

TEST(ChangingValueTest, AThrowingListenerLeavesTheNewValueStored) {
  GenericFlag<int> flag("throwing", 0);
  // The exception passes out of SetState to the writer, and the store made before the firing is
  // not rolled back.
  flag.AddListener([](int) { throw std::runtime_error("view failed"); }, false);
  EXPECT_THROW(flag.SetState(2), std::runtime_error);
  EXPECT_EQ(flag.Value(), 2);
}

TEST(ChangingValueTest, TheEventIsNamedAfterTheValue) {
  // Deriving from the flag lets the accessor read _event.Name.
  struct Probe : GenericFlag<int> {
    using GenericFlag::GenericFlag;
    const std::string& EventName() const { return _event.Name; }
  };
  EXPECT_EQ(Probe("lostMoney", 0).EventName(), "lostMoney changed");
  EXPECT_EQ(Probe("", 0).EventName(), " changed");
}

}  // namespace
}  // namespace com::veltorn::common::flags
