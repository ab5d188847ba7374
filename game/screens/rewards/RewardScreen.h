// The reward panel: the best single-run score (kept in the preference store, raised live while a
// run's score grows) against a list of chests with score thresholds, opened one after the other.
#pragma once

#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/base/Singleton.h"
#include "game/progression/RewardChest.h"

class RewardScreen : public Singleton<RewardScreen> {
 public:
  static constexpr const char* kBestScoreKey = "BestScore";
  static constexpr const char* kChestsOpenedKey = "ChestsOpened";

  // --- Scene data ---
  engine::Ref<engine::Slider> _bestScoreSlider;
  engine::Ref<engine::Text> _bestScoreText;
  engine::Ref<engine::Text> _sliderScoreText;
  engine::Ref<engine::Text> _chestsOpenedText;
  engine::Ref<engine::Text> _nextRewardDescription;
  engine::Ref<engine::GameObject> _getRewardButton;
  std::vector<RewardChest> _chests;  // in opening order, thresholds growing

  void OnStart() override;
  void OnDestroy() override;

  // Reloads the best score and the opened chests from the preference store.
  void ResetProgress();
  void UpdateRewardScreen();
  void OpenNextChest();

  int bestScore() const { return _bestScore; }
  int chestsOpened() const { return _chestsOpened; }

 private:
  void OnCurrentScore(int score);
  void UpdateBestScoreTexts();
  std::string BestScoreLine() const;
  int ChestCount() const { return static_cast<int>(_chests.size()); }
  int NextChestIndex() const;

  int _bestScore = 0;
  int _chestsOpened = 0;
  int _nextChest = 0;             // the last chest once all are opened
  int _previousOpenedChest = -1;  // none
  engine::DelegateToken _scoreListener = 0;
};
