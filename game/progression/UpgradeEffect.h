// What one bought level of an upgrade does.
#pragma once

enum class UpgradeEffect {
  Trick = 0,
  StartMinigameBonus = 1,
  BeerLength = 2,
  ShavaLength = 3,
  ShavaExtraMultiplyer = 4,
};
