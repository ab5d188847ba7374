/*
 * Keeps the run's level number and location, and passes each change on to the pattern spawner
 * first and the background switcher second.
 */
#include "game/run/track/Level.h"

#include "engine/core/Random.h"
#include "engine/meta/Type.h"
#include "game/run/track/BackgroundSwitcher.h"
#include "game/run/track/PatternsSpawner.h"

void Level::OnCreate() {
  ApplyToTrack();
}

void Level::NextLevel() {
  LocationType next = _location;
  // A draw equal to the current location is thrown away, so the loop can end only while there is
  // more than one location.
  while (next == _location)
    next = static_cast<LocationType>(engine::Random::Range(0, kLocationCount));
  SetLevel(_currentLevel + 1, next);
}

void Level::SetLevel(int level, LocationType location) {
  _currentLevel = level;
  _location = location;
  engine::Log::Infof("{} - location", ToString(_location));
  ApplyToTrack();
}

void Level::ApplyToTrack() {
  PatternsSpawner::Instance()->ResetAllNeededPatterns(_location, _currentLevel);
  BackgroundSwitcher::Instance()->SetLocation(_location);
}

VORN_TYPE(Level) {
  t.Base<engine::Component>();
  t.Method("NextLevel", &Level::NextLevel);
}
