/*
 * Copies each new current score from the player record into a label, for as long as the view
 * lives.
 */
#include "game/screens/hud/ScoreView.h"

#include <string>

#include "engine/meta/Type.h"
#include "game/progression/PlayerRecord.h"

void ScoreView::OnStart() {
  // The token is the only handle for removing this lambda again, so it is kept for OnDestroy.
  _scoreToken = PlayerRecord::Current()->stats.OnCurrentScoreChanged().Add(
      [this](int v) { ScoreChanged(v); });
}

void ScoreView::OnDestroy() {
  if (PlayerRecord* record = PlayerRecord::Current())
    record->stats.OnCurrentScoreChanged().Remove(_scoreToken);
}

void ScoreView::ScoreChanged(int v) {
  if (ScoreText) ScoreText->text = std::to_string(v);
}

VORN_TYPE(ScoreView) {
  t.Base<engine::Component>();
  t.Field("ScoreText", &ScoreView::ScoreText);
}
