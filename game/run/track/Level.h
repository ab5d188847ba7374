// The current level number and location of the run. Each won fight moves the run one level on,
// into another location, which reloads the obstacle patterns and swaps the background.
#pragma once

#include "game/base/Singleton.h"
#include "game/base/LocationType.h"

class Level : public Singleton<Level> {
 public:
  int CurrentLevel() const { return _currentLevel; }
  LocationType Location() const { return _location; }

  // Prepares the patterns and the background of the starting level.
  void OnCreate() override;

  // One level on, in one of the two other locations (each with probability 1/2).
  void NextLevel();
  void SetLevel(int level, LocationType location);

 private:
  void ApplyToTrack();

  int _currentLevel = 0;
  LocationType _location = LocationType::Center;
};
