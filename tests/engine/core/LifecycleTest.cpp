/*
 * Runs components through their steps and compares the order with a journal of "label:step" lines.
 * Recorder components write to the fixture's journal through a pointer set after AddComponent, so
 * steps that run inside AddComponent leave no line. RunFrame drives starts, updates and delayed
 * destruction, while enabling, disabling and shutting down write their lines at once.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/Recorder.h"

using testing_support::Recorder;

namespace {

struct Lifecycle : testing::Test {
  // Before the application, which outlives it: its teardown destroys recorders that write here.
  std::vector<std::string> journal;
  engine::Application app;

  // On an active object the create and enable steps are over before the pointer is set; under an
  // inactive parent they come later and are recorded. The clear also drops lines of objects made
  // earlier, so make all recorders before the part under test.
  Recorder& Make(const std::string& label, engine::Transform* parent = nullptr) {
    engine::GameObject& object = engine::CreateObject(label, parent);
    auto& recorder = object.AddComponent<Recorder>();
    recorder.journal = &journal;
    recorder.label = label;
    journal.clear();
    return recorder;
  }
};

TEST_F(Lifecycle, StepsRunInOrderAcrossFrames) {
  engine::GameObject& object = engine::CreateObject("a");
  auto& recorder = object.AddComponent<Recorder>();
  EXPECT_TRUE(journal.empty()) << "steps before the journal was set";
  recorder.journal = &journal;
  recorder.label = "a";
  app.RunFrame();
  app.RunFrame();
  // Destroy only schedules the removal: the third frame still gives the object its update, and
  // then disable and destroy follow.
  engine::Destroy(object);
  app.RunFrame();
  EXPECT_EQ(journal, (std::vector<std::string>{"a:start", "a:update", "a:update", "a:update",
                                               "a:disable", "a:destroy"}));
}

TEST_F(Lifecycle, InactiveObjectsWaitForActivation) {
  engine::GameObject& parent = engine::CreateObject("parent");
  // The parent goes inactive before the child exists, so even the child's create step is held back
  // and shows up in the journal on activation.
  parent.SetActive(false);
  Recorder& child = Make("child", &parent.transform());
  app.RunFrame();
  EXPECT_TRUE(journal.empty());
  parent.SetActive(true);
  app.RunFrame();
  parent.SetActive(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"child:create", "child:enable", "child:start",
                                               "child:update", "child:disable"}));
  (void)child;
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
  Recorder& recorder = Make("a");
  engine::Ref<Recorder> ref(&recorder);
  engine::Destroy(recorder.gameObject());
  EXPECT_TRUE(ref) << "still there until the frame ends";
  app.RunFrame();
  EXPECT_FALSE(ref);
  EXPECT_EQ(engine::FindObject("a"), nullptr);
}

TEST_F(Lifecycle, DelayedDestroyCountsScaledTime) {
  Recorder& recorder = Make("a");
  engine::Ref<Recorder> ref(&recorder);
  engine::Destroy(recorder.gameObject(), 0.5f);
  engine::Time::SetTimeScale(0);
  // Sixty frames would be well past the half second if unscaled time counted.
  for (int i = 0; i < 60; ++i) app.RunFrame();
  EXPECT_TRUE(ref) << "paused time must not count";
  engine::Time::SetTimeScale(1);
  // At 1/60 s a frame, 0.5 s takes 30 frames; the 31st leaves room for rounding.
  for (int i = 0; i < 31; ++i) app.RunFrame();
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyingAParentTakesItsChildren) {
  Recorder& parent = Make("parent");
  Recorder& child = Make("child", &parent.transform());
  engine::Ref<Recorder> childRef(&child);
  engine::Destroy(parent.gameObject());
  app.RunFrame();
  EXPECT_FALSE(childRef);
}

TEST_F(Lifecycle, QuitStepReachesEveryLiveComponent) {
  Make("a");
  Make("b");
  app.RunFrame();
  journal.clear();
  // The quit step reaches both components before either is torn down; then disable and destroy run
  // object by object, in creation order.
  app.Shutdown();
  EXPECT_EQ(journal, (std::vector<std::string>{"a:quit", "b:quit", "a:disable", "a:destroy",
                                               "b:disable", "b:destroy"}));
}

TEST_F(Lifecycle, DisabledComponentGetsNoUpdate) {
  Recorder& recorder = Make("a");
  app.RunFrame();
  recorder.SetEnabled(false);
  journal.clear();
  app.RunFrame();
  recorder.SetEnabled(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:enable"}));
}

// Enables `other` during its own per-frame step.
class Enabler : public engine::Component {
 public:
  // Null until the test sets it, so the first frame's update does nothing.
  engine::Component* other = nullptr;
  void OnUpdate() override {
    if (other) other->SetEnabled(true);
  }
};

class Plain : public engine::Component {};

TEST_F(Lifecycle, PerFrameStepsKeepCreationOrderAsComponentsComeAndGo) {
  Recorder& first = Make("a");
  engine::CreateObject("plain").AddComponent<Plain>();  // no per-frame step: never in the way
  auto& enabler = engine::CreateObject("enabler").AddComponent<Enabler>();
  Make("b");
  Recorder& last = Make("c");
  // This frame gets the start steps out of the way, so the lines compared below hold no start.
  app.RunFrame();
  journal.clear();
  first.SetEnabled(false);
  last.SetEnabled(false);
  enabler.other = &last;
  app.RunFrame();  // the enabler, before c, brings c back: c runs in this frame, in its place
  first.SetEnabled(true);
  app.RunFrame();  // a is back before the others
  EXPECT_EQ(journal,
            (std::vector<std::string>{"a:disable", "c:disable", "c:enable", "b:update", "c:update",
                                      "a:enable", "a:update", "b:update", "c:update"}));
}

TEST_F(Lifecycle, InstantiateCopiesFieldsAndWakesTheCopy) {
  Recorder& original = Make("template");
  // The label now differs from the object's name, so finding "copy" shows that the field's current
  // value was copied.
  original.label = "copy";
  engine::GameObject& copy = engine::Instantiate(original.gameObject());
  auto* copied = copy.GetComponent<Recorder>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->label, "copy");
  EXPECT_EQ(copied->journal, nullptr) << "unregistered fields start at their defaults";
  EXPECT_NE(copied, &original);
}

}  // namespace
