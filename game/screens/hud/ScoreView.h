// Shows the run's current score; keeps its scene text until the score first changes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Text.h"

class ScoreView : public engine::Component {
 public:
  engine::Ref<engine::Text> ScoreText;

  void OnStart() override;
  // The player record outlives the game scene, so the listener must go with the view.
  void OnDestroy() override;

 private:
  void ScoreChanged(int v);

  engine::DelegateToken _scoreToken = 0;
};
