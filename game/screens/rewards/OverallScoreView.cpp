/*
 * Feeds the player's overall result and its milestones from the settings to milestone_view::Show,
 * which fills the slider, the value text and the check points.
 */
#include "game/screens/rewards/OverallScoreView.h"

#include "engine/meta/Type.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"
#include "game/progression/PlayerRecord.h"
#include "game/screens/rewards/MilestoneView.h"

// Needs an existing player record. Show writes the fourth milestone into _maxScore, or leaves it
// unchanged if the list is too short.
void OverallScoreView::Refresh() {
  milestone_view::Show("OverallScoreView", GameResources::GetSettings().OverallScoreMilestones,
                       PlayerRecord::Current()->stats.OverallResult(), _slider.Get(),
                       _currentScoreText.Get(), _checkPoints, _maxScore);
}

VORN_TYPE(OverallScoreView) {
  t.Base<engine::Component>();
  t.Field("_slider", &OverallScoreView::_slider);
  t.Field("_currentScoreText", &OverallScoreView::_currentScoreText);
  t.Field("_checkPoints", &OverallScoreView::_checkPoints);
  t.Field("_maxScore", &OverallScoreView::_maxScore);
}
