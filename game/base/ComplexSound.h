// A named sound with several clips, one of which is picked at random each time it plays.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

struct ComplexSound {
  std::string _name;
  float volume = 1;
  float pitch = 1;
  float stereoPan = 0;
  std::vector<std::shared_ptr<engine::AudioClip>> _clips;  // at least one
  std::vector<engine::Ref<engine::AudioSource>> source;    // one per clip, made at creation

  const std::string& Name() const { return _name; }
  // One of the sources, uniformly at random.
  engine::AudioSource* Source() const;
};
