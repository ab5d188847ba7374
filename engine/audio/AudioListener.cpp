/*
 * Registers the listener as a Component; its static volume is not a field.
 */
#include "engine/audio/AudioListener.h"

#include "engine/meta/Type.h"

namespace engine {

VORN_TYPE(AudioListener) {
  t.Base<Component>();
}

}  // namespace engine
