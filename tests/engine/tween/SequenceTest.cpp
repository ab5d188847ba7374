/*
 * Builds sequences of tweens, intervals and callbacks and runs application frames to see when each
 * item takes effect. Append puts an item after those before it, while Join starts it together with
 * the last appended one. Callbacks write to a journal, often with the frame number, so order and
 * timing are compared as text. A sequence needs no start call and moves on with RunFrame, by 1/60
 * s a frame at normal time scale.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

struct SequenceTest : testing::Test {
  engine::Application app;
  std::vector<std::string> journal;
  float a = 0, b = 0;

  // Linear, so the value at a given frame can be worked out by hand. The float is held by
  // reference and has to outlive the tween.
  engine::Tween To(float& value, float to, float seconds) {
    return engine::Tween::Float([&value] { return value; }, [&value](float v) { value = v; }, to,
                                seconds)
        .SetEase(engine::Ease::Linear);
  }
  // The frame number is read when the callback runs, not when it is made.
  std::function<void()> Note(std::string text) {
    return [this, text] {
      journal.push_back(text + " @" + std::to_string(engine::Time::frameCount()));
    };
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) app.RunFrame();
  }
};

TEST_F(SequenceTest, ItemsPlayInOrderWithCallbacksAndIntervals) {
  engine::Sequence::Create()
      .Append(To(a, 1, 0.2f))
      .AppendCallback([this] { journal.push_back("first ends at a=" + std::to_string(a)); })
      .AppendInterval(0.3f)
      .Append(To(b, 1, 0.5f))
      .Join(To(a, 0, 0.25f))
      .AppendCallback(Note("last"))
      .OnComplete(Note("complete"));
  Frames(12);  // 0.2 s
  ASSERT_EQ(journal, std::vector<std::string>{"first ends at a=1.000000"});
  // The interval ends at 0.5 s. From there b runs until 1.0 s and the joined a until 0.75 s, which
  // is this frame.
  Frames(33);  // 0.75 s: b and the joined a halfway
  EXPECT_NEAR(b, 0.5f, 1e-4);
  EXPECT_EQ(a, 0) << "the joined tween started with b and lasts 0.25 s";
  Frames(15);  // 1.0 s
  EXPECT_EQ(b, 1);
  const long long end = engine::Time::frameCount();
  EXPECT_EQ(journal[1], "last @" + std::to_string(end));
  EXPECT_EQ(journal[2], "complete @" + std::to_string(end));
}

TEST_F(SequenceTest, OneLargeStepPassesEveryItemInOrder) {
  engine::Sequence::Create()
      .AppendCallback(Note("start"))
      .Append(To(a, 1, 0.5f))
      .AppendCallback([this] { journal.push_back("a=" + std::to_string(a)); })
      .Append(To(b, 1, 0.5f))
      .AppendInterval(1)
      .AppendCallback(Note("end"))
      .OnComplete(Note("complete"));
  engine::Time::SetTimeScale(30);  // a 0.5 s frame with the 1/60 s step, past the clamp
  // Four frames of 0.5 s cover the 0.5 + 0.5 + 1 s exactly, so the last callback and the
  // completion both fall in frame 4.
  app.RunFrame();
  app.RunFrame();
  app.RunFrame();
  app.RunFrame();
  EXPECT_EQ(journal, (std::vector<std::string>{"start @1", "a=1.000000", "end @4", "complete @4"}));
  EXPECT_EQ(b, 1);
}

TEST_F(SequenceTest, KilledSequenceChangesNothingMore) {
  engine::Sequence sequence = engine::Sequence::Create()
                                  .Append(To(a, 1, 0.5f))
                                  .AppendCallback(Note("after a"))
                                  .Append(To(b, 1, 0.5f))
                                  .OnComplete(Note("complete"));
  Frames(45);  // b halfway
  sequence.Kill();
  const float frozen = b;
  Frames(60);
  // Only "after a" was written: this kill does not run the completion callback.
  EXPECT_EQ(journal.size(), 1u);
  EXPECT_EQ(b, frozen);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, KillFromItsOwnCallbackStopsTheRest) {
  engine::Sequence sequence = engine::Sequence::Create();
  // The callbacks are all due in the first frame, so the kill has to take effect in the middle of
  // that step.
  sequence.AppendCallback(Note("first"))
      .AppendCallback([&] { sequence.Kill(); })
      .AppendCallback(Note("never"))
      .Append(To(a, 1, 0.1f))
      .OnComplete(Note("never complete"));
  Frames(20);
  EXPECT_EQ(journal, std::vector<std::string>{"first @1"});
  EXPECT_EQ(a, 0);
}

TEST_F(SequenceTest, DestroyedTargetEndsTheWholeSequence) {
  engine::GameObject& answer = engine::CreateObject("Answer");
  engine::Sequence::Create()
      .Append(engine::Tween::MoveY(answer.transform(), 3, 0.5f))
      .AppendCallback(Note("hide the answer"))
      .OnComplete(Note("complete"));
  Frames(10);
  // The object goes about 0.17 s into its 0.5 s move, before the callback is due.
  engine::Destroy(answer);
  Frames(60);
  EXPECT_TRUE(journal.empty());
}

TEST_F(SequenceTest, SequenceRefusesItemsOnceItPlays) {
  engine::Sequence sequence = engine::Sequence::Create().Append(To(a, 1, 1));
  app.RunFrame();
  engine::LogCapture log;
  engine::Tween late = To(b, 1, 0.1f);
  sequence.Append(late);
  EXPECT_EQ(log.Lines().size(), 1u);
  // Six frames are the 0.1 s that the refused tween lasts.
  Frames(6);
  EXPECT_EQ(b, 1) << "the refused tween plays on its own";
  EXPECT_DOUBLE_EQ(sequence.duration(), 1);
}

}  // namespace
