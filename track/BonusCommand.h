// The timed effects a bonus can start.
#pragma once

enum class BonusCommand : int {
  Money = 0,
  Rage = 1,
  Speed = 2,
};
