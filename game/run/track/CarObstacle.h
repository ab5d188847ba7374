// A car on the road: its engine sound starts when the car starts scrolling.
#pragma once

#include <memory>

#include "common/events/IListenerController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/run/track/Paralax.h"

class CarObstacle : public engine::Component {
 public:
  void OnStart() override;
  void OnDestroy() override;

  void PlayCarSound(bool isPlaying);

 private:
  engine::Ref<engine::AudioSource> _sound;
  engine::Ref<Paralax> _paralax;
  std::shared_ptr<com::veltorn::common::events::IListenerController> _movingListener;
};
