/*
 * Starts coroutines on a component and checks in which frame each one goes on. StartRoutine runs
 * the body at once up to its first wait; after that RunFrame resumes it when the wait is over. The
 * bodies push markers into steps around their waits, so the list shows how far each one got. A
 * routine ends with its host's being disabled or destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

class Host : public engine::Component {
 public:
  std::vector<std::string> steps;

  engine::Routine Waits(float seconds) {
    steps.push_back("begin");
    co_await engine::WaitSeconds{seconds};
    steps.push_back("end");
  }
  engine::Routine Frames() {
    steps.push_back("f0");
    co_await engine::NextFrame();
    steps.push_back("f1");
    co_await engine::NextFrame();
    steps.push_back("f2");
  }
  engine::Routine Inner() {
    steps.push_back("inner");
    co_await engine::NextFrame();
    steps.push_back("inner done");
  }
  engine::Routine Outer() {
    co_await Inner();
    steps.push_back("outer done");
  }
  // The routine keeps a reference to the caller's flag, so the flag must live until the routine
  // has ended.
  engine::Routine Until(const bool& flag) {
    co_await engine::WaitUntil([&flag] { return flag; });
    steps.push_back("flag");
  }
};

struct Routines : testing::Test {
  engine::Application app;
  // Members are initialised in the order declared, so the application exists before the object is
  // created.
  Host& host = engine::CreateObject("host").AddComponent<Host>();
};

TEST_F(Routines, FirstStepRunsInsideStart) {
  host.StartRoutine(host.Waits(1));
  EXPECT_EQ(host.steps, std::vector<std::string>{"begin"});
}

TEST_F(Routines, WaitSecondsUsesScaledTime) {
  host.StartRoutine(host.Waits(0.5f));
  engine::Time::SetTimeScale(0);
  for (int i = 0; i < 100; ++i) app.RunFrame();
  EXPECT_EQ(host.steps.size(), 1u) << "paused time never ends a wait";
  engine::Time::SetTimeScale(1);
  // 0.5 s at 1/60 s a frame is 30 frames: 29 must not be enough, and the two below include one
  // spare for rounding.
  for (int i = 0; i < 29; ++i) app.RunFrame();
  EXPECT_EQ(host.steps.size(), 1u);
  app.RunFrame();
  app.RunFrame();
  EXPECT_EQ(host.steps.back(), "end");
}

TEST_F(Routines, NextFrameResumesOncePerFrame) {
  host.StartRoutine(host.Frames());
  app.RunFrame();
  EXPECT_EQ(host.steps, (std::vector<std::string>{"f0", "f1"}));
  app.RunFrame();
  EXPECT_EQ(host.steps.back(), "f2");
}

TEST_F(Routines, NestedRoutineRunsToItsEndFirst) {
  host.StartRoutine(host.Outer());
  EXPECT_EQ(host.steps, std::vector<std::string>{"inner"});
  // One frame both finishes the inner routine and carries on the outer one; handing back costs no
  // extra frame.
  app.RunFrame();
  EXPECT_EQ(host.steps, (std::vector<std::string>{"inner", "inner done", "outer done"}));
}

TEST_F(Routines, WaitUntilChecksEveryFrame) {
  bool flag = false;
  host.StartRoutine(host.Until(flag));
  app.RunFrame();
  EXPECT_TRUE(host.steps.empty());
  flag = true;
  app.RunFrame();
  EXPECT_EQ(host.steps, std::vector<std::string>{"flag"});
}

TEST_F(Routines, StopOnDisableAndDestroy) {
  host.StartRoutine(host.Frames());
  host.SetEnabled(false);
  // A routine still alive would push "f1" in this frame.
  app.RunFrame();
  EXPECT_EQ(host.steps, std::vector<std::string>{"f0"});
  EXPECT_EQ(app.routines().Count(), 0u);

  Host& other = engine::CreateObject("other").AddComponent<Host>();
  other.StartRoutine(other.Waits(10));
  engine::Destroy(other.gameObject());
  app.RunFrame();
  EXPECT_EQ(app.routines().Count(), 0u);
}

}  // namespace
