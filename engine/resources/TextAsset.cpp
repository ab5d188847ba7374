#include "engine/resources/TextAsset.h"

#include "engine/meta/Type.h"

// Registered by name only: its content is the file itself, not a field list.
VORN_TYPE(engine::TextAsset) {}
