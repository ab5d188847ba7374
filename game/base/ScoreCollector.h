// Marks the hero's score collider, the one the score triggers over obstacles pay into.
#pragma once

#include "engine/core/Component.h"

class ScoreCollector : public engine::Component {};
