#include "game/screens/hud/ScoreView.h"

#include <string>

#include "engine/meta/Type.h"
#include "game/flow/GlobalGameManager.h"

void ScoreView::OnStart() {
  _scoreToken = GlobalGameManager::Instance()->PlayerStats.OnCurrentScoreChanged().Add(
      [this](int v) { ScoreChanged(v); });
}

void ScoreView::OnDestroy() {
  if (GlobalGameManager* manager = GlobalGameManager::Instance())
    manager->PlayerStats.OnCurrentScoreChanged().Remove(_scoreToken);
}

void ScoreView::ScoreChanged(int v) {
  if (ScoreText) ScoreText->text = std::to_string(v);
}

VORN_TYPE(ScoreView) {
  t.Base<engine::Component>();
  t.Field("ScoreText", &ScoreView::ScoreText);
}
