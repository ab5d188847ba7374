// The robbers' mocking speech balloon: shown while the chase is in play and the hero lags far
// behind (Progress below 0.1); never over the menus, the fight, the dialog or a run that is over.
#pragma once

#include <memory>

#include "common/events/IListenerController.h"
#include "engine/core/Component.h"

class EnemyMockery : public engine::Component {
 public:
  static constexpr float kMockBelowProgress = 0.1f;

  engine::Ref<engine::GameObject> SpeechBalloon;

  void OnStart() override;
  // The chase stops and goes on without Progress changing: the fight, the dialog, the run's end.
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Switch(float v);

  // Removed on destruction: the hero may outlive this component.
  std::shared_ptr<com::veltorn::common::events::IListenerController> _progressListener;
};
