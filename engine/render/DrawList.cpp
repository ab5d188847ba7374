/*
 * Gives the text alignments their names for the meta type system.
 */
#include "engine/render/DrawList.h"

#include "engine/meta/Type.h"

namespace engine {

VORN_ENUM(TextAlignment, {{"Left", TextAlignment::Left},
                          {"Center", TextAlignment::Center},
                          {"Right", TextAlignment::Right}});

}  // namespace engine
