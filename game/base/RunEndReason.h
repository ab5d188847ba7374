// Why a run ended, as the result screen tells the player.
#pragma once

#include <string>

enum class RunEndReason { None, VanGotAway, TooManyCoinsMissed, DeadlyObstacle, FightLost };

// The reason in the player's words; empty for None.
std::string RunEndReasonText(RunEndReason reason);
