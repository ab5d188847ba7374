#include "engine/resources/RawFile.h"

#include "engine/meta/Type.h"

// Registered by name only: loaded from the file system, never from a field list.
VORN_TYPE(engine::RawFile) {}
