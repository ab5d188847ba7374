/*
 * Feeds the player's best result and its milestones from the settings to milestone_view::Show,
 * which fills the slider, the value text and the check points.
 */
#include "game/screens/rewards/BestResultView.h"

#include "engine/meta/Type.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"
#include "game/progression/PlayerRecord.h"
#include "game/screens/rewards/MilestoneView.h"

// Needs an existing player record. Show writes the fourth milestone into _maxBestResult, or leaves
// it unchanged if the list is too short.
void BestResultView::Refresh() {
  milestone_view::Show("BestResultView", GameResources::GetSettings().BestScoreMilestones,
                       PlayerRecord::Current()->stats.BestResult(), _slider.Get(),
                       _currentBestResultText.Get(), _checkPoints, _maxBestResult);
}

VORN_TYPE(BestResultView) {
  t.Base<engine::Component>();
  t.Field("_slider", &BestResultView::_slider);
  t.Field("_currentBestResultText", &BestResultView::_currentBestResultText);
  t.Field("_checkPoints", &BestResultView::_checkPoints);
  t.Field("_maxBestResult", &BestResultView::_maxBestResult);
}
