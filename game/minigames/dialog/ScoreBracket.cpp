/*
 * Registers both fields of a score row under their string names.
 */
#include "game/minigames/dialog/ScoreBracket.h"

#include "engine/meta/Type.h"

namespace DialogMinigame {

VORN_TYPE(ScoreBracket) {
  t.Field("Id", &ScoreBracket::Id);
  t.Field("Score", &ScoreBracket::Score);
}

}  // namespace DialogMinigame
