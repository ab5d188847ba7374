// A named sound of the audio manager and the source made for it.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

struct Sound {
  std::string name;  // matched exactly
  std::shared_ptr<engine::AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  float stereoPan = 0;
  bool loop = false;
  engine::Ref<engine::AudioSource> source;  // made when the manager is created
  bool music = false;  // follows the music volume instead of the effects volume
};
