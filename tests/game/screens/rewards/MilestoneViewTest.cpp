/*
 * Checks the bars that set the best and the overall score against four milestones, the fraction
 * behind them, and the star texts that follow the record. The fixture writes its own milestones
 * into the shared settings before a view is made. MakeView fills in a view on a dormant object and
 * wakes it, and the next frame lets it show the record's values. The stars view also listens for
 * later changes and must stop when destroyed.
 */
#include "game/screens/rewards/MilestoneView.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"
#include "game/screens/rewards/BestResultView.h"
#include "game/screens/rewards/CurrentStarsView.h"
#include "game/screens/rewards/OverallScoreView.h"
#include "tests/support/RecordFixture.h"

namespace {

struct MilestoneViewTest : testing::Test {
  testing_support::RecordFixture screens;
  Settings& settings = GameResources::GetSettings();

  MilestoneViewTest() {
    settings.BestScoreMilestones = {300, 1000, 2500, 5000};
    settings.OverallScoreMilestones = {1000, 5000, 15000, 40000};
  }

  template <typename T>
  T& Ui(const char* name) {
    engine::GameObject& object = engine::CreateObject(name);
    object.AddComponent<engine::RectTransform>();
    return object.AddComponent<T>();
  }
  // The object is woken once the fields are set, so the view starts with its slider and texts in
  // place. Points may be empty, as for the overall view here, but not longer than the view's own
  // array of labels.
  template <typename View>
  View& MakeView(engine::Slider& slider, engine::Text& value, std::vector<engine::Text*> points) {
    engine::GameObject& object = screens.app().scenes().active().CreateDormant("View");
    View& view = object.AddComponent<View>();
    view._slider = &slider;
    for (size_t i = 0; i < points.size(); ++i) view._checkPoints[i] = points[i];
    // The two views name their value text differently, so the branch is chosen at compile time.
    if constexpr (std::is_same_v<View, BestResultView>)
      view._currentBestResultText = &value;
    else
      view._currentScoreText = &value;
    object.Wake();
    return view;
  }
};

// Best milestones: 300, 1000, 2500, 5000; overall: 1000, 5000, 15000, 40000.
TEST_F(MilestoneViewTest, BothViewsShowTheValueAgainstTheFourthMilestone) {
  screens.stats().SetBestResult(1250);
  screens.stats().SetOverallResult(10000);
  auto& slider = Ui<engine::Slider>("BestSlider");
  auto& value = Ui<engine::Text>("Best");
  std::vector<engine::Text*> points{&Ui<engine::Text>("A"), &Ui<engine::Text>("B"),
                                    &Ui<engine::Text>("C")};
  BestResultView& best = MakeView<BestResultView>(slider, value, points);
  auto& overallSlider = Ui<engine::Slider>("OverallSlider");
  auto& overallValue = Ui<engine::Text>("Overall");
  OverallScoreView& overall = MakeView<OverallScoreView>(overallSlider, overallValue, {});
  screens.app().RunFrame();
  EXPECT_EQ(best._maxBestResult, 5000);
  // 1000 is the second mark, at 0.5. The remaining 250 of the 1500 up to 2500 add a sixth of a
  // quarter, about 0.542 in all.
  EXPECT_FLOAT_EQ(slider.value, 0.5f + 0.25f * 250 / 1500) << "past the 1000 mark, before 2500";
  EXPECT_EQ(value.text, "1250");
  EXPECT_EQ(points[0]->text + " " + points[1]->text + " " + points[2]->text, "300 1000 2500");
  EXPECT_EQ(overall._maxScore, 40000);
  // 10000 is halfway from 5000 to 15000, so the bar stands at 0.625.
  EXPECT_FLOAT_EQ(overallSlider.value, 0.5f + 0.25f * 5000 / 10000);
  EXPECT_EQ(overallValue.text, "10000");
}

// The labels stand a quarter of the bar apart: a value below a milestone ends before its label,
// one above it after.
TEST(MilestoneFractionTest, TheBarReachesEachLabelAtItsMilestone) {
  const std::vector<int> milestones = {300, 1000, 2500, 5000};
  // Between two marks the fraction is linear: 999 gives 0.25 + 0.25 * 699 / 700 = 0.49964. Values
  // below zero stay at 0 and those past the last milestone at 1.
  const std::pair<int, float> cases[] = {
      {0, 0},        {150, 0.125f},    {300, 0.25f}, {999, 0.49964f}, {1000, 0.5f},
      {2500, 0.75f}, {4857, 0.98570f}, {5000, 1},    {90000, 1},      {-5, 0}};
  for (const auto& [value, fraction] : cases)
    EXPECT_NEAR(milestone_view::Fraction(milestones, value), fraction, 1e-4) << value;
  EXPECT_LT(milestone_view::Fraction({1000, 5000, 15000, 40000}, 4857), 0.5f)
      << "4857 of all runs stays before the 5000 mark";
  EXPECT_GT(milestone_view::Fraction({1000, 5000, 15000, 40000}, 4857), 0.25f)
      << "and after the 1000 one";
}

TEST_F(MilestoneViewTest, TooFewMilestonesAreLoggedAndTheValueStillShows) {
  settings.BestScoreMilestones = {300, 1000};
  screens.stats().SetBestResult(400);
  auto& value = Ui<engine::Text>("Best");
  auto& slider = Ui<engine::Slider>("Slider");
  // Starts before the view is made, so a message from its waking is caught too.
  engine::LogCapture log;
  MakeView<BestResultView>(slider, value, {});
  screens.app().RunFrame();
  EXPECT_EQ(value.text, "400");
  EXPECT_TRUE(log.Contains("BestResultView: needs at least four milestones, the settings have 2"));
}

TEST_F(MilestoneViewTest, TheStarsViewFollowsTheRecordUntilItIsDestroyed) {
  screens.stats().SetStars(6);
  engine::GameObject& object = engine::CreateObject("Stars");
  auto& view = object.AddComponent<CurrentStarsView>();
  auto& top = Ui<engine::Text>("Top");
  auto& shop = Ui<engine::Text>("Shop");
  view._starsTexts = {&top, &shop};
  screens.app().RunFrame();
  // Both texts joined: "6" and "6".
  EXPECT_EQ(top.text + shop.text, "66");
  screens.stats().SetStars(9);
  // No frame runs in between: the change event updates the texts at once.
  EXPECT_EQ(top.text + shop.text, "99");
  const size_t listening = screens.stats().OnStarsChanged().Count();
  engine::Destroy(object);
  // The destroyed view gives up its listener by the end of this frame, and the count falls by
  // exactly that one.
  screens.app().RunFrame();
  EXPECT_EQ(screens.stats().OnStarsChanged().Count(), listening - 1);
}

}  // namespace
