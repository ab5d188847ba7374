/*
 * Checks the order and timing of the calls PriorityEvent makes. Adding or creating a listener
 * gives a controller, which can leave the event and join it again. Fire calls the lowest priority
 * number first and, among equals, the newest registration first. A firing works on the listeners
 * present when it began, so changes made by a listener count from the next firing. Many tests log
 * calls in a Recorder and compare the whole sequence.
 */
#include "common/events/PriorityEvent.h"

#include "common/events/Priority.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace com::veltorn::common::events {
namespace {

// Records which named listener was called, and with what.
struct Recorder {
  std::vector<std::string> calls;
};

// Lends its two methods as listeners. The recorder is not owned and must outlive the object.
// OnValue joins name and value, so "low" fired with 1 is logged as "low1".
struct Named {
  Recorder* recorder;
  std::string name;
  void OnValue(int v) { recorder->calls.push_back(name + std::to_string(v)); }
  void OnSignal() { recorder->calls.push_back(name); }
};

TEST(PriorityEventTest, FiringWithoutListenersDoesNothing) {
  PriorityEvent<int> event("empty");
  event.Fire(1);
  PriorityEvent<> plain("plain");
  plain.Fire();
  EXPECT_EQ(event.Count(), 0);
  EXPECT_EQ(plain.Count(), 0);
}

TEST(PriorityEventTest, LowerPriorityNumbersFireFirst) {
  Recorder recorder;
  Named low{&recorder, "low"}, high{&recorder, "high"}, normal{&recorder, "normal"};
  PriorityEvent<int> event("order");
  // Added as low, high, normal so that neither the order of adding nor its reverse gives the
  // expected result.
  event.AddListener({&low, &Named::OnValue}, Priority::Low);
  event.AddListener({&high, &Named::OnValue}, Priority::High);
  event.AddListener({&normal, &Named::OnValue}, Priority::Normal);
  event.Fire(1);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"high1", "normal1", "low1"}));
}

TEST(PriorityEventTest, AmongEqualPrioritiesTheLastRegisteredFiresFirst) {
  Recorder recorder;
  Named a{&recorder, "A"}, b{&recorder, "B"}, c{&recorder, "C"};
  PriorityEvent<> event("equal");
  // Without a priority argument a listener gets Priority::Normal, which makes these three peers.
  event.AddListener({&a, &Named::OnSignal});
  event.AddListener({&b, &Named::OnSignal});
  event.AddListener({&c, &Named::OnSignal});
  event.Fire();
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"C", "B", "A"}));
}

TEST(PriorityEventTest, ARemovedAndReaddedControllerGoesInFrontOfItsPeers) {
  Recorder recorder;
  Named a{&recorder, "A"}, b{&recorder, "B"};
  PriorityEvent<int> event("readd");
  auto first = event.AddListener({&a, &Named::OnValue});
  event.AddListener({&b, &Named::OnValue});
  // Up to here B would fire before A. Leaving and joining again makes A the newest registration,
  // so it moves ahead of B.
  first->Remove();
  first->Add();
  event.Fire(0);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"A0", "B0"}));
}

TEST(PriorityEventTest, OneTimeListenerFiresOnceAndLeaves) {
  Recorder recorder;
  Named once{&recorder, "once"}, always{&recorder, "always"};
  PriorityEvent<int> event("once");
  event.AddListener({&always, &Named::OnValue});
  event.AddOneTimeListener({&once, &Named::OnValue});
  event.Fire(1);
  EXPECT_EQ(event.Count(), 1);
  event.Fire(2);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"once1", "always1", "always2"}));
}

TEST(PriorityEventTest, OneTimeRemovalTakesTheEarliestEqualRegistration) {
  Recorder recorder;
  Named named{&recorder, "n"};
  PriorityEvent<> event("ahead");
  // Removal after a one-time call searches for an equal listener from the front of the firing
  // order, not for its own controller. Both registrations hold the same object and method, so the
  // High one is found first.
  auto oneTime = event.AddOneTimeListener({&named, &Named::OnSignal}, Priority::Low);
  event.AddListener({&named, &Named::OnSignal}, Priority::High);
  event.Fire();
  // The high-priority registration was the one removed; the one-time controller stays.
  const auto left = event.Values();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0], oneTime);
}

TEST(PriorityEventTest, AListenerAddedDuringAFiringWaitsForTheNextOne) {
  Recorder recorder;
  Named late{&recorder, "late"};
  PriorityEvent<int> event("adding");
  event.AddListener([&](int) {
    // The count is 1 only in the first firing, so late is added just once. It is placed ahead of
    // this listener, yet the first firing does not reach it.
    if (event.Count() == 1) event.AddListener({&late, &Named::OnValue});
  });
  event.Fire(1);
  EXPECT_TRUE(recorder.calls.empty());
  event.Fire(2);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"late2"}));
}

TEST(PriorityEventTest, AListenerRemovedDuringAFiringIsStillCalledInIt) {
  Recorder recorder;
  Named victim{&recorder, "victim"};
  PriorityEvent<int> event("removing");
  event.AddListener({&victim, &Named::OnValue});
  // This listener is newer, so it runs before victim and removes it. The firing under way still
  // calls victim once, so a listener's object must stay alive until the firing ends, even after
  // removal.
  event.AddListener([&](int) { event.RemoveListener({&victim, &Named::OnValue}); });
  event.Fire(1);
  event.Fire(2);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"victim1"}));
}

TEST(PriorityEventTest, ANestedFiringRunsToItsEndFirst) {
  std::vector<int> seen;
  PriorityEvent<int> event("nested");
  event.AddListener([&](int v) { seen.push_back(v * 10); }, Priority::Low);
  // Fire(1) logs 1 here, then the inner Fire(2) logs 2 and 20, and only afterwards does the outer
  // firing reach the Low listener and log 10. The check on v ends the recursion.
  event.AddListener([&](int v) {
    seen.push_back(v);
    if (v == 1) event.Fire(2);
  });
  event.Fire(1);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 20, 10}));
}

TEST(PriorityEventTest, RemoveListenerTakesOneRegistrationAtATime) {
  Recorder recorder;
  Named twice{&recorder, "t"};
  PriorityEvent<int> event("twice");
  event.AddListener({&twice, &Named::OnValue});
  event.AddListener({&twice, &Named::OnValue}, Priority::High);
  event.Fire(1);
  EXPECT_EQ(recorder.calls.size(), 2u);
  // Both registrations are equal, and the High one stands first in firing order, so it is the one
  // taken.
  event.RemoveListener({&twice, &Named::OnValue});
  EXPECT_EQ(event.Count(), 1);
  EXPECT_EQ(event.Values()[0]->Priority(), Priority::Normal);
}

TEST(PriorityEventTest, RemovingAnUnknownListenerChangesNothing) {
  Recorder recorder;
  Named known{&recorder, "k"}, stranger{&recorder, "s"};
  PriorityEvent<int> event("unknown");
  event.AddListener({&known, &Named::OnValue});
  // A match needs both the object and the method: this call differs in the object, the next one in
  // the method.
  event.RemoveListener({&stranger, &Named::OnValue});
  event.RemoveListener({&known, &Named::OnSignal});
  EXPECT_EQ(event.Count(), 1);
}

TEST(PriorityEventTest, CreatedListenersWaitForAdd) {
  Recorder recorder;
  Named named{&recorder, "n"};
  PriorityEvent<int> event("created");
  // The controller exists but is not yet in the event, so the first firing reaches nobody.
  auto controller = event.CreateListener({&named, &Named::OnValue});
  event.Fire(1);
  controller->Add();
  event.Fire(2);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"n2"}));
}

TEST(PriorityEventTest, CreatedOneTimeListenerLeavesAfterItsCall) {
  Recorder recorder;
  Named named{&recorder, "n"};
  PriorityEvent<int> event("createdOnce");
  auto controller = event.CreateOneTimeListener({&named, &Named::OnValue});
  controller->Add();
  event.Fire(1);
  event.Fire(2);
  // The controller left after the first firing, which is why 2 is missed. Adding it again buys
  // exactly one more call.
  controller->Add();
  event.Fire(3);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"n1", "n3"}));
}

TEST(PriorityEventTest, AddAndStartCallsAtOnceAndOnEveryFiring) {
  int calls = 0;
  PriorityEvent<> event("start");
  event.AddAndStart([&] { ++calls; });
  EXPECT_EQ(calls, 1);
  event.Fire();
  event.Fire();
  EXPECT_EQ(calls, 3);
}

TEST(PriorityEventTest, ArgumentAndPlainListenersOfOneObjectAreDistinct) {
  Recorder recorder;
  Named named{&recorder, "n"};
  PriorityEvent<int> event("kinds");
  event.AddListener({&named, &Named::OnValue});
  event.AddListener({&named, &Named::OnSignal});
  // An event with an argument also takes listeners without one. Only the plain registration goes
  // here, so the firing logs "n4" and no bare "n".
  event.RemoveListener(Listener<>{&named, &Named::OnSignal});
  event.Fire(4);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"n4"}));
}

TEST(PriorityEventTest, ClearedControllersCanBeAddedAgain) {
  int calls = 0;
  PriorityEvent<bool> event("clear");
  auto controller = event.AddListener([&](bool) { ++calls; });
  event.AddListener([&] { ++calls; });
  event.ClearListeners();
  event.Fire(true);
  EXPECT_EQ(calls, 0);
  // Clearing empties the event but leaves its controllers usable. Only the kept one returns, hence
  // one call and not two.
  controller->Add();
  event.Fire(true);
  EXPECT_EQ(calls, 1);
}

TEST(PriorityEventTest, AThrowingListenerStopsTheFiringAndKeepsTheList) {
  std::vector<int> seen;
  PriorityEvent<int> event("throwing");
  event.AddListener([&](int v) { seen.push_back(v); }, Priority::Low);
  // At Normal priority this runs before the Low listener, so the exception leaves Fire before
  // anything is logged. The one-time listener is not removed either, so the count stays 2.
  event.AddOneTimeListener([](int) { throw std::runtime_error("listener failed"); });
  EXPECT_THROW(event.Fire(1), std::runtime_error);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(event.Count(), 2);
}

TEST(PriorityEventTest, AKeptControllerOutlivesItsEvent) {
  PriorityEvent<int>::Controller controller;
  {
    PriorityEvent<int> event("short");
    controller = event.AddListener([](int) {});
  }
  // The event is gone by now while its controller is still held. Both calls must return without
  // reaching into the destroyed event.
  controller->Remove();
  controller->Add();
  SUCCEED();
}

TEST(PriorityEventTest, ValuesIsACopyInFiringOrder) {
  PriorityEvent<int> event("values");
  auto low = event.AddListener([] {}, Priority::Low);
  auto high = event.AddListener([] {}, Priority::High);
  const auto values = event.Values();
  event.ClearListeners();
  // The copy still holds both controllers after the clear, with high in front although it was
  // added second.
  EXPECT_EQ(values, (std::vector<PriorityEvent<int>::Controller>{high, low}));
}

}  // namespace
}  // namespace com::veltorn::common::events
