/*
 * Checks that the score label keeps its own text until the score changes, and that destroying the
 * label removes its listener from the run's statistics.
 */
#include "game/screens/hud/ScoreView.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/RunFixture.h"

namespace {

TEST(ScoreViewTest, KeepsItsTextUntilTheScoreChangesAndLetsGoOfTheRecordWhenDestroyed) {
  testing_support::RunFixture run;
  run.hero().CanDistanceProgressIncrease = false;  // no distance points in between
  engine::GameObject& label = engine::CreateObject("Score");
  auto& text = label.AddComponent<engine::Text>();
  text.text = "Очки";
  label.AddComponent<ScoreView>().ScoreText = &text;
  run.RunFrame();
  EXPECT_EQ(text.text, "Очки");
  run.stats().AddScore(7);
  EXPECT_EQ(text.text, "7");
  // Compared with itself less one, since other parts of the run may listen to the same event.
  const size_t listeners = run.stats().OnCurrentScoreChanged().Count();
  engine::Destroy(label);
  run.RunFrame();
  EXPECT_EQ(run.stats().OnCurrentScoreChanged().Count(), listeners - 1);
  run.stats().AddScore(1);  // reaches nobody who is gone
}

}  // namespace
