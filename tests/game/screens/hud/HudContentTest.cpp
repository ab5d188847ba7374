// The HUD template: every view finds its label or slider and follows the run, and every text
// stands on a backing that keeps it readable whatever the street behind it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/RunFixture.h"

using testing_support::RunFixture;

namespace {

// Hands the fixture a callback that adds the HUD while the scene is being set up, so the views are
// there from the start of the run.
RunFixture::Options WithHud() {
  return {.addToScene = [](engine::Scene&) {
    engine::Instantiate(
        engine::resources::Load<engine::ObjectTemplate>("Prefabs/Game/Hud")->root());
  }};
}

// The path leads down from the Hud object, with slashes between child names. The Hud, the child
// and its Text must all exist, as nothing here checks for null. The result refers to the
// component's own string, so it lives no longer than the component.
const std::string& TextOf(const char* path) {
  return engine::FindObject("Hud")
      ->transform()
      .Find(path)
      ->gameObject()
      .GetComponent<engine::Text>()
      ->text;
}

float SliderValue(const char* path) {
  return engine::FindObject("Hud")
      ->transform()
      .Find(path)
      ->gameObject()
      .GetComponent<engine::Slider>()
      ->value;
}

TEST(HudContentTest, TheViewsFollowTheRun) {
  RunFixture run(WithHud());
  VornController& hero = run.hero();
  EXPECT_EQ(TextOf("LostMoney"), "Упущено 0 из 35");
  EXPECT_NE(engine::FindObject("PauseButton"), nullptr);
  run.RunSeconds(1);
  // Stops the hero first, so the frame below leaves the distance at 150.
  hero.SpeedMultiplyer = 0;
  hero.Progress.SetState(0.5f);
  hero.LostMoney.SetState(1);
  hero.DistanceProgress.SetState(150);
  run.stats().AddScore(3);
  run.RunFrame();
  EXPECT_EQ(TextOf("ChaseProgress/VanDistance"), "125 м");
  EXPECT_FLOAT_EQ(SliderValue("ChaseProgress/VornSlider"), 0.5f);
  EXPECT_FLOAT_EQ(SliderValue("ChaseProgress/RobbersSlider"), 0.5f);
  EXPECT_EQ(TextOf("LostMoney"), "Упущено 1 из 35");
  EXPECT_EQ(TextOf("Distance"), "150м");
  // Compared with the stats rather than a fixed number, so points from the second of running do
  // not matter.
  EXPECT_EQ(TextOf("Score"), std::to_string(run.stats().CurrentScore()));
  // The tolerance accepts a fight distance of roughly 288 to 312, since 150 / 0.52 is about 288
  // and 150 / 0.48 about 312.
  EXPECT_NEAR(SliderValue("FightProgress"), 0.5f, 0.02f);
}

// WCAG's relative luminance and contrast ratio.
double Luminance(const engine::Color& c) {
  const auto linear = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// The order of the colours does not matter. White on black gives 1.05 / 0.05 = 21 and equal
// colours give 1; the added 0.05 also keeps black from dividing by zero.
double Contrast(const engine::Color& a, const engine::Color& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Blends a translucent colour onto an opaque one: black with alpha 0.6 over white gives 0.6 * 0 +
// 0.4 * 1 = 0.4 in each channel. The alpha of below is not used.
engine::Color Over(const engine::Color& top, const engine::Color& below) {
  const auto mix = [&](float t, float b) { return top.a * t + (1 - top.a) * b; };
  return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 1};
}

// Shared edges count as inside, so a backing exactly as large as its text is enough.
bool Contains(const engine::Rect& outer, const engine::Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() &&
         inner.yMax() <= outer.yMax();
}

// Starts at the object itself and climbs to the root, so a label nested at any depth under a
// button is recognised.
bool OnAControl(const engine::GameObject& object) {
  for (const engine::Transform* up = &object.transform(); up; up = up->parent())
    if (up->gameObject().GetComponent<engine::Selectable>()) return true;
  return false;
}

// Each text's rectangle lies on a plain backing drawn before it, and reads at 4.5:1 or better
// against that backing over the brightest and the darkest street (a button's label is the
// button's own business).
TEST(HudContentTest, EveryTextStandsOnABackingItContrastsWith) {
  RunFixture run(WithHud());
  run.RunFrame();
  engine::GameObject& hud = *engine::FindObject("Hud");
  // Filled during the same walk that meets the labels, so a label can find just the images that
  // come before it. This relies on the walk following the drawing order.
  std::vector<const engine::Image*> drawnBefore;
  int texts = 0;
  for (engine::Graphic* graphic : hud.GetComponentsInChildren<engine::Graphic>()) {
    const auto* rect = graphic->gameObject().GetComponent<engine::RectTransform>();
    if (const auto* image = dynamic_cast<const engine::Image*>(graphic)) {
      // Images without a sprite, or with one from a file, cannot serve as a backing, because the
      // check below needs one plain colour.
      if (image->sprite && !image->sprite->IsFile()) drawnBefore.push_back(image);
      continue;
    }
    const auto* label = dynamic_cast<const engine::Text*>(graphic);
    if (!label || !rect || OnAControl(label->gameObject())) continue;
    ++texts;
    // Searches backwards, so the last drawn image that holds the whole text wins; smaller images
    // on the way are passed over.
    const auto backing =
        std::find_if(drawnBefore.rbegin(), drawnBefore.rend(), [&](const engine::Image* image) {
          return Contains(image->gameObject().GetComponent<engine::RectTransform>()->screenRect(),
                          rect->screenRect());
        });
    // Must stop the test here, since the lines below dereference backing.
    ASSERT_NE(backing, drawnBefore.rend()) << label->gameObject().name << " has no backing";
    const engine::Color paint = (*backing)->color;
    const engine::Color shape = (*backing)->sprite->color;
    // The image's colour tints the sprite's, alpha included: alphas of 0.8 and 0.5 leave 0.4.
    const engine::Color tinted{paint.r * shape.r, paint.g * shape.g, paint.b * shape.b,
                               paint.a * shape.a};
    // The two extremes bound what shows through: a black backing with alpha 0.8 comes out at 0.2
    // over white and 0 over black.
    for (const engine::Color street : {engine::Color::White(), engine::Color::Black()})
      EXPECT_GE(Contrast(label->color, Over(tinted, street)), 4.5)
          << label->gameObject().name << " \"" << label->text << "\" on "
          << (*backing)->gameObject().name;
  }
  // Keeps the test from passing with nothing checked, should the walk find no labels.
  EXPECT_GE(texts, 5) << "the score, the distance, the missed money and the two bars' labels";
}

}  // namespace
