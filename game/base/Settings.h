// The tuning record: speeds, distances, penalties, fight values, milestone lists and spawn curves.
// One asset named "Settings", read through GameResources::Settings().
#pragma once

#include <vector>

#include "engine/core/AnimationCurve.h"

class Settings {
 public:
  // Debug switchers
  bool IsCheatsDisabled = false;
  bool IsBestScoreRemembered = false;
  bool IsLogosActive = false;
  bool IsIntroCutsceneActive = false;
  bool IsDialogMinigameActive = false;
  // Global settings
  bool IsWebVersion = false;
  float ExtraSpeedForRound = 0.1f;  // speed increase per completed loop; 1 = 100 %
  int RunDistance = 300;            // loop distance at which the fight starts
  float BaseGameSpeed = 7;
  float DistancingSpeed = -0.01f;   // progress per second is (r - DistancingSpeed)
  float RunSpeed = 0.02f;           // progress rate added while speeding up
  float CrashPenalty = 0.25f;
  float MaxDistance = 250;          // metres to the van shown at progress 0
  float MinDistance = 5;
  float MoneyLostPerLoop = 3;       // missed money items (over the whole run) that end it
  // Controll
  float VerticalMovementCoef = 1;   // vertical range per second
  float TrickSpeedMultipier = 2;
  float ShawarmaSpeedMultipier = 1.5f;
  // Minigame
  int HitDamage = 10;
  float HitScore = 0;
  float MinigameTime = 0;
  float BanditHp = 0;
  int distanceMultiplyer = 10;      // distance units per second at speed factor 1
  std::vector<int> BestScoreMilestones;
  std::vector<int> OverallScoreMilestones;
  engine::AnimationCurve BonusesChance;       // by loop number
  engine::AnimationCurve ObstaclesSpawnRate;  // seconds between spawns, by loop number

  // BaseGameSpeed x (ExtraSpeedForRound x loop + 1).
  float GameSpeedAtLoop(int loop) const;
  int GetOverallScoreStars(int score) const;
  int GetBestScoreStars(int score) const;
};
