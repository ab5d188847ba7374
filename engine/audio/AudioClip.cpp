/*
 * Registers a clip's file and length as loadable fields.
 */
#include "engine/audio/AudioClip.h"

#include "engine/meta/Type.h"

namespace engine {

VORN_TYPE(AudioClip) {
  t.Field("file", &AudioClip::file);
  t.Field("length", &AudioClip::length);
}

}  // namespace engine
