/*
 * Mirrors the star count of the player record into its labels through a listener that lives from
 * OnStart to OnDestroy.
 */
#include "game/screens/rewards/CurrentStarsView.h"

#include <string>

#include "engine/meta/Type.h"
#include "game/progression/PlayerRecord.h"

void CurrentStarsView::OnStart() {
  ::PlayerStats& stats = PlayerRecord::Current()->stats;
  _starsListener = stats.OnStarsChanged().Add([this](int stars) { Show(stars); });
  // The listener reports changes, so the count at the start has to be shown by hand.
  Show(stats.Stars());
}

// The player record outlives the scene, so the listener must go with the view.
void CurrentStarsView::OnDestroy() {
  // Zero means OnStart has not run and there is nothing to remove.
  if (_starsListener == 0) return;
  if (PlayerRecord* record = PlayerRecord::Current())
    record->stats.OnStarsChanged().Remove(_starsListener);
}

void CurrentStarsView::Show(int stars) {
  for (const auto& label : _starsTexts)
    if (engine::Text* text = label.Get()) text->text = std::to_string(stars);
}

VORN_TYPE(CurrentStarsView) {
  t.Base<engine::Component>();
  t.Field("_starsTexts", &CurrentStarsView::_starsTexts);
}
