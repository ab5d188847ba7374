/*
 * Feeds touch and key events into a tracker and checks what Snapshot then reports. One Snapshot
 * call stands for one frame: it refills the same state object with what has changed since the
 * previous call, so a second call without new events gives a different answer.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"

namespace {

TEST(InputTracker, TouchPhasesFollowTheFinger) {
  engine::InputTracker tracker;
  engine::InputState state;
  tracker.TouchBegan(3, {10, 10});
  tracker.Snapshot(state);
  ASSERT_EQ(state.touches.size(), 1u);
  EXPECT_EQ(state.touches[0].phase, engine::TouchPhase::Began);
  tracker.Snapshot(state);
  EXPECT_EQ(state.touches[0].phase, engine::TouchPhase::Stationary);
  tracker.TouchMoved(3, {20, 10});
  tracker.Snapshot(state);
  EXPECT_EQ(state.touches[0].phase, engine::TouchPhase::Moved);
  // From x = 10 at the last snapshot to x = 20 now gives a delta of 10 along x.
  EXPECT_EQ(state.touches[0].deltaPosition, (engine::Vec2{10, 0}));
  tracker.TouchEnded(3, {20, 10});
  tracker.Snapshot(state);
  EXPECT_EQ(state.touches[0].phase, engine::TouchPhase::Ended);
  tracker.Snapshot(state);
  EXPECT_TRUE(state.touches.empty());
}

// Both events arrive before the first Snapshot, so the end has to be held back for a frame;
// otherwise Began would never be seen.
TEST(InputTracker, ATapWithinOneFrameBeginsThenEnds) {
  engine::InputTracker tracker;
  engine::InputState state;
  tracker.TouchBegan(0, {1, 1});
  tracker.TouchEnded(0, {1, 1});
  tracker.Snapshot(state);
  EXPECT_EQ(state.touches.at(0).phase, engine::TouchPhase::Began);
  tracker.Snapshot(state);
  EXPECT_EQ(state.touches.at(0).phase, engine::TouchPhase::Ended);
}

TEST(InputTracker, KeysArePressedOnceAndHeldUntilReleased) {
  engine::InputTracker tracker;
  engine::InputState state;
  tracker.KeyDown("space");
  tracker.Snapshot(state);
  EXPECT_TRUE(state.keysPressed.contains("space"));
  EXPECT_TRUE(state.keysHeld.contains("space"));
  tracker.Snapshot(state);
  EXPECT_FALSE(state.keysPressed.contains("space"));
  EXPECT_TRUE(state.keysHeld.contains("space"));
  tracker.ReleaseAll();
  tracker.Snapshot(state);
  EXPECT_TRUE(state.keysReleased.contains("space"));
  EXPECT_FALSE(state.keysHeld.contains("space"));
}

}  // namespace
