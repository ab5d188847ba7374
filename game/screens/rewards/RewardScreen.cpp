/*
 * Tracks the best score and the number of opened chests, both mirrored in the preference store,
 * and derives from them which chest comes next. Score changes arrive through a listener and
 * refresh the texts alone; UpdateRewardScreen also redraws the bar, the chest counter and the
 * button. OpenNextChest moves on by one chest and redraws.
 */
#include "game/screens/rewards/RewardScreen.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/meta/Type.h"
#include "engine/platform/Prefs.h"
#include "game/base/GameResources.h"
#include "game/base/RunState.h"
#include "game/base/Settings.h"
#include "game/base/AnalyticsData.h"
#include "game/progression/PlayerRecord.h"

void RewardScreen::OnStart() {
  // The stored values are cleared before ResetProgress reads them, so such a launch starts from
  // zero.
  if (!GameResources::GetSettings().IsBestScoreRemembered) {
    engine::Prefs::SetInt(kBestScoreKey, 0);
    engine::Prefs::SetInt(kChestsOpenedKey, 0);
  }
  ResetProgress();
  _scoreListener = PlayerRecord::Current()->stats.OnCurrentScoreChanged().Add(
      [this](int score) { OnCurrentScore(score); });
}

// The player record outlives the scene, so the listener must go with the panel.
void RewardScreen::OnDestroy() {
  // Zero means OnStart has not run and no listener was added.
  if (_scoreListener == 0) return;
  if (PlayerRecord* record = PlayerRecord::Current())
    record->stats.OnCurrentScoreChanged().Remove(_scoreListener);
}

// With three chests, 0 to 2 opened give that same index, and 3 opened give 2. Without chests the
// result is -1, so the list must be checked for being empty before it is indexed.
int RewardScreen::NextChestIndex() const {
  return std::min(_chestsOpened, ChestCount() - 1);
}

void RewardScreen::ResetProgress() {
  if (_chests.empty()) engine::Log::Error("RewardScreen: no reward chests");
  _bestScore = engine::Prefs::GetInt(kBestScoreKey);
  // The clamp keeps the count valid when the chest list has become shorter: 5 stored with three
  // chests reads as 3.
  _chestsOpened = std::clamp(engine::Prefs::GetInt(kChestsOpenedKey), 0, ChestCount());
  _nextChest = NextChestIndex();
  _previousOpenedChest = _chestsOpened > 0 ? _chestsOpened - 1 : -1;
}

void RewardScreen::OnCurrentScore(int score) {
  if (score > _bestScore) {
    // Stored at once, so a run broken off midway keeps its record.
    engine::Prefs::SetInt(kBestScoreKey, score);
    _bestScore = score;
  }
  UpdateBestScoreTexts();
}

// The line under the chest says what the bar and the button show: a chest still to earn, one
// earned (to take once the run is over), or none left.
std::string RewardScreen::BestScoreLine() const {
  const std::string best = "Твой лучший результат " + std::to_string(_bestScore);
  // Has to come before the threshold check, which indexes the list and would otherwise find the
  // last chest as the next one.
  if (_chests.empty() || _chestsOpened >= ChestCount()) return best + ".\nВсе награды получены!";
  if (_bestScore < _chests[_nextChest].DemandedScore())
    return best + ", улучши его,\nчтобы получить награду";
  return RunState::HasEnded() ? best + ":\nнаграда твоя, забирай!"
                              : best + ":\nнаграда ждёт конца забега";
}

void RewardScreen::UpdateBestScoreTexts() {
  if (engine::Text* text = _bestScoreText.Get()) text->text = BestScoreLine();
  if (_chests.empty()) return;
  if (engine::Text* text = _sliderScoreText.Get())
    text->text =
        std::to_string(_bestScore) + " / " + std::to_string(_chests[_nextChest].DemandedScore());
}

// Call it again once the run has ended, since the button depends on that. Each call also sends the
// current score to analytics, including the call from OpenNextChest.
void RewardScreen::UpdateRewardScreen() {
  AnalyticsData::Instance()->SendDesignEvent(
      AnalyticsData::COINS_COUNT_ID,
      static_cast<float>(PlayerRecord::Current()->stats.CurrentScore()));
  UpdateBestScoreTexts();
  if (_chests.empty()) {
    if (engine::GameObject* button = _getRewardButton.Get()) button->SetActive(false);
    return;
  }
  const RewardChest& next = _chests[_nextChest];
  // The bar spans the stretch between two thresholds. With 100 already opened, 300 next and a best
  // score of 150, it shows (150 - 100) / (300 - 100) = 0.25. Before the first chest it starts at
  // 0.
  const int from = _previousOpenedChest >= 0 ? _chests[_previousOpenedChest].DemandedScore() : 0;
  const int span = next.DemandedScore() - from;
  // Once every chest is open the previous and the next chest are the same: the bar stays full.
  const float fraction =
      span > 0 ? static_cast<float>(_bestScore - from) / static_cast<float>(span) : 1.0f;
  if (engine::Slider* slider = _bestScoreSlider.Get()) slider->SetValue(fraction);
  if (engine::Text* text = _chestsOpenedText.Get())
    text->text = std::to_string(std::min(_chestsOpened + 1, ChestCount())) + "/" +
                 std::to_string(ChestCount());
  if (engine::Text* text = _nextRewardDescription.Get()) text->text = next.Description();
  // The count is checked too, because after the last chest _nextChest still points to one whose
  // threshold is met.
  const bool canOpen = _bestScore >= next.DemandedScore() && _chestsOpened < ChestCount() &&
                       RunState::HasEnded();
  if (engine::GameObject* button = _getRewardButton.Get()) button->SetActive(canOpen);
}

// Counts the chest without comparing scores; that condition decides whether the button is shown.
void RewardScreen::OpenNextChest() {
  if (_chests.empty()) return;
  _chestsOpened = std::min(_chestsOpened + 1, ChestCount());
  engine::Prefs::SetInt(kChestsOpenedKey, _chestsOpened);
  // Must precede the new _nextChest: the chest just opened becomes the lower end of the bar. At
  // the last chest both indexes meet and the span is 0.
  _previousOpenedChest = _nextChest;
  _nextChest = NextChestIndex();
  UpdateRewardScreen();
}

// Scores and counts are not registered as fields; ResetProgress loads them from the preference
// store.
VORN_TYPE(RewardScreen) {
  t.Base<engine::Component>();
  t.Field("_bestScoreSlider", &RewardScreen::_bestScoreSlider);
  t.Field("_bestScoreText", &RewardScreen::_bestScoreText);
  t.Field("_sliderScoreText", &RewardScreen::_sliderScoreText);
  t.Field("_chestsOpenedText", &RewardScreen::_chestsOpenedText);
  t.Field("_nextRewardDescription", &RewardScreen::_nextRewardDescription);
  t.Field("_getRewardButton", &RewardScreen::_getRewardButton);
  t.Field("_chests", &RewardScreen::_chests);
  t.Method("ResetProgress", &RewardScreen::ResetProgress);
  t.Method("UpdateRewardScreen", &RewardScreen::UpdateRewardScreen);
  t.Method("OpenNextChest", &RewardScreen::OpenNextChest);
}
