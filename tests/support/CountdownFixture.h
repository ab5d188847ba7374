// A hero in a run and one status effect view, hidden, with five countdown pictures; it blinks the
// hero below 30 % and plays the end sound below 20 %.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/run/track/StatusEffect.h"
#include "tests/support/BonusFixture.h"
#include "tests/support/RunFixture.h"

namespace testing_support {

inline std::shared_ptr<const engine::Sprite> Picture() {
  return std::make_shared<engine::Sprite>();
}

struct CountdownFixture : testing::Test {
  testing_support::RunFixture run;
  VornController& hero = run.hero();
  engine::Animator& animator = testing_support::AddShawarmaAnimator(hero);
  engine::GameObject& view = engine::CreateObject("StatusEffect");
  StatusEffect& effect = view.AddComponent<StatusEffect>();
  engine::Image& back =
      engine::CreateObject("Back", &view.transform()).AddComponent<engine::Image>();
  engine::Image& fill =
      engine::CreateObject("Fill", &view.transform()).AddComponent<engine::Image>();

  CountdownFixture() {
    effect.Back = &back;
    effect.Fill = &fill;
    effect._timeLastsForVornBlinking = 0.3f;
    for (int i = 0; i < 5; ++i) effect._countdownSprites.push_back(Picture());
    view.SetActive(false);
  }
  size_t FillIndex() const {
    for (size_t i = 0; i < effect._countdownSprites.size(); ++i)
      if (fill.sprite == effect._countdownSprites[i]) return i;
    return 99;
  }
};

}  // namespace testing_support
