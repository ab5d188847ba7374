/*
 * Pins down when two listeners count as equal, which is what removing a listener from an event
 * relies on. Bound methods compare by object and method, plain functions by address, and capturing
 * lambdas by shared origin.
 */
#include "common/events/Listener.h"

#include <gtest/gtest.h>

namespace com::veltorn::common::events {
namespace {

struct Base {
  int seen = 0;
  void OnValue(int v) { seen = v; }
  void OnOther(int v) { seen = -v; }
  int Peek(int) const { return seen; }
};
struct Derived : Base {};

int freeCalls = 0;
void CountCall(int) {
  ++freeCalls;
}
void CountOther(int) {}

TEST(ListenerTest, MethodListenersCompareByObjectAndMethod) {
  Derived a, b;
  const Listener<int> bound{&a, &Base::OnValue};
  EXPECT_EQ(bound, (Listener<int>{&a, &Base::OnValue}));
  // A pointer to the derived object and one to its base part give equal listeners, so either can
  // stand for the other.
  EXPECT_EQ(bound, (Listener<int>{static_cast<Base*>(&a), &Base::OnValue}));
  EXPECT_NE(bound, (Listener<int>{&b, &Base::OnValue}));
  EXPECT_NE(bound, (Listener<int>{&a, &Base::OnOther}));
  bound(7);
  EXPECT_EQ(a.seen, 7);
}

TEST(ListenerTest, ConstMethodsBindToConstObjects) {
  const Base constant;
  Listener<int> peek{&constant, &Base::Peek};
  EXPECT_EQ(peek, (Listener<int>{&constant, &Base::Peek}));
  peek(1);
}

TEST(ListenerTest, FunctionsAndCaptureFreeLambdasCompareByFunction) {
  const Listener<int> function{&CountCall};
  EXPECT_EQ(function, Listener<int>{&CountCall});
  EXPECT_NE(function, Listener<int>{&CountOther});
  function(0);
  EXPECT_EQ(freeCalls, 1);

  // Without captures the lambda can convert to a function pointer, so wrapping it twice gives
  // equal listeners.
  const auto lambda = [](int) {};
  EXPECT_EQ(Listener<int>{lambda}, Listener<int>{lambda});
}

TEST(ListenerTest, CapturingLambdasEqualOnlyCopiesOfTheirListener) {
  int calls = 0;
  const auto lambda = [&calls](int) { ++calls; };
  const Listener<int> kept{lambda};
  const Listener<int> copy = kept;
  EXPECT_EQ(kept, copy);
  // The same lambda wrapped a second time is a different listener. Code that must find this
  // listener again has to keep it or a copy.
  EXPECT_NE(kept, Listener<int>{lambda});
  copy(0);
  EXPECT_EQ(calls, 1);
}

TEST(ListenerTest, AbsentEqualsOnlyAbsent) {
  Base a;
  EXPECT_EQ(Listener<>{}, Listener<>{});
  EXPECT_FALSE(Listener<>{});
  EXPECT_NE(Listener<int>{}, (Listener<int>{&a, &Base::OnValue}));
}

}  // namespace
}  // namespace com::veltorn::common::events
