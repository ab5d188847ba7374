/*
 * Starts tweens on plain floats, transforms and sprite renderers, runs application frames and
 * checks the values at chosen moments. Making a tween is enough to start it; its ease, completion
 * callback and use of unscaled time are chained on before the first frame. End values are mostly
 * compared exactly, because a finished tween has to land on its target and not merely near it.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"

namespace {

struct TweenTest : testing::Test {
  engine::Application app;
  // At the normal time scale 60 frames make one second.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) app.RunFrame();
  }
};

TEST_F(TweenTest, EachKindEndsExactlyOnItsEndValue) {
  engine::GameObject& box = engine::CreateObject("Box");
  // A scale other than 1 shows that the punch starts from the scale the box already had and
  // returns to it.
  box.transform().SetLocalScale({2, 2, 1});
  auto& renderer = box.AddComponent<engine::SpriteRenderer>();
  // Values such as 0.1 and 0.3 have no exact binary form, so adding up steps could end slightly
  // off the target.
  float value = 0.1f;
  const engine::Color orange{1, 0.3f, 0.1f, 0.7f};

  bool completed = false;
  engine::Tween::Float([&] { return value; }, [&](float v) { value = v; }, 0.3f, 0.5f)
      .SetEase(engine::Ease::InOutQuad)
      .OnComplete([&] { completed = true; });
  engine::Tween::Color(renderer, orange, 0.5f);
  engine::Tween::Move(box.transform(), {3.1f, -7.3f, 0}, 0.5f).SetEase(engine::Ease::Linear);
  engine::Tween punch =
      engine::Tween::PunchScale(box.transform(), {0.4f, 0.4f, 0.4f}, 0.5f, 2, 0.15f);

  Frames(6);
  EXPECT_GT(value, 0.1f);
  EXPECT_LT(value, 0.3f);
  EXPECT_GT(box.transform().localScale().x, 2) << "the punch swings out first";
  EXPECT_FALSE(completed);
  Frames(24);  // 0.5 s
  EXPECT_EQ(value, 0.3f);
  EXPECT_EQ(renderer.color, orange);
  EXPECT_EQ(box.transform().position(), (engine::Vec3{3.1f, -7.3f, 0}));
  EXPECT_EQ(box.transform().localScale(), (engine::Vec3{2, 2, 1}));
  EXPECT_TRUE(completed);
  EXPECT_TRUE(punch.IsComplete());
  // None of the four tweens may stay in the system once it has ended.
  EXPECT_EQ(app.GetSystem<engine::TweenSystem>().activeCount(), 0u);
}

TEST_F(TweenTest, FadeChangesOnlyTheAlpha) {
  auto& renderer = engine::CreateObject("Box").AddComponent<engine::SpriteRenderer>();
  renderer.color = {0.2f, 0.4f, 0.6f, 1};
  engine::Tween::Fade(renderer, 0, 0.25f);
  Frames(15);
  EXPECT_EQ(renderer.color, (engine::Color{0.2f, 0.4f, 0.6f, 0}));
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStarts) {
  float value = 0;
  engine::Tween::Float([&] { return value; }, [&](float v) { value = v; }, 1, 0.5f)
      .SetEase(engine::Ease::Linear);
  value = 0.5f;  // changed after the tween was made, before its first step
  Frames(15);
  // Halfway from 0.5 to 1 is 0.75; a start value read when the tween was made would give 0.5.
  EXPECT_NEAR(value, 0.75f, 1e-4);
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenQuietly) {
  engine::GameObject& box = engine::CreateObject("Box");
  auto& renderer = engine::CreateObject("Label").AddComponent<engine::SpriteRenderer>();
  bool moveDone = false, fadeDone = false;
  engine::Tween move =
      engine::Tween::Move(box.transform(), {5, 0, 0}, 1).OnComplete([&] { moveDone = true; });
  engine::Tween fade = engine::Tween::Color(renderer, engine::Color::Clear(), 1).OnComplete([&] {
    fadeDone = true;
  });
  Frames(10);
  // Both tweens are still running here. One loses its whole object, the other only the component
  // it colours.
  engine::Destroy(box);
  engine::Destroy(renderer);
  // Goes past the 1 s at which both would have completed.
  Frames(60);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(moveDone);
  EXPECT_FALSE(fadeDone);
}

TEST_F(TweenTest, UnscaledTweenRunsWhilePaused) {
  float scaled = 0, unscaled = 0;
  engine::Tween::Float([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 0.5f);
  engine::Tween::Float([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 0.5f)
      .SetUnscaledTime();
  // Frames still run at scale 0, but only unscaled time moves on; 30 of them fill the 0.5 s.
  engine::Time::SetTimeScale(0);
  Frames(30);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 1);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
  float value = 0;
  int completions = 0;
  engine::Tween tween =
      engine::Tween::Float([&] { return value; }, [&](float v) { value = v; }, 2, 1)
          .OnComplete([&] { ++completions; });
  app.RunFrame();
  // One frame into a 1 s tween, true asks for the end value and the completion callback. The
  // frames after it show that the callback does not run a second time.
  tween.Kill(true);
  Frames(5);
  EXPECT_EQ(value, 2);
  EXPECT_EQ(completions, 1);
}

}  // namespace
