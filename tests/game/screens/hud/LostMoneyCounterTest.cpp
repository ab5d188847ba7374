/*
 * Checks that the lost-money label is rewritten from the hero's LostMoney state and the
 * MoneyLostPerLoop setting, whatever text it held before.
 */
#include "game/screens/hud/LostMoneyCounter.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/RunFixture.h"

namespace {

TEST(LostMoneyCounterTest, ShowsTheMissedMoneyOutOfTheLimit) {
  testing_support::RunFixture run;
  run.settings().MoneyLostPerLoop = 3;
  engine::GameObject& label = engine::CreateObject("LostMoney");
  auto& text = label.AddComponent<engine::Text>();
  text.text = "Упущено 0 из 15";  // a placeholder that no longer matches the settings
  label.AddComponent<LostMoneyCounter>().Text = &text;
  run.RunFrame();
  EXPECT_EQ(text.text, "Упущено 0 из 3");
  run.hero().LostMoney.SetState(1);
  EXPECT_EQ(text.text, "Упущено 1 из 3");
  // The next SetState rebuilds the text with the limit as it is then, so 4.5 replaces 3 and keeps
  // its fraction.
  run.settings().MoneyLostPerLoop = 4.5f;
  run.hero().LostMoney.SetState(2);
  EXPECT_EQ(text.text, "Упущено 2 из 4.5");
}

}  // namespace
