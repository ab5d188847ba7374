// Shows the background of the current location: one copy of that location's background
// template, made a child of the switcher, replacing the one shown before.
#pragma once

#include <memory>
#include <vector>

#include "engine/resources/ObjectTemplate.h"
#include "game/base/Singleton.h"
#include "game/base/LocationType.h"

class BackgroundSwitcher : public Singleton<BackgroundSwitcher> {
 public:
  class LocationBackground {
   public:
    LocationType _location = LocationType::Center;
    std::shared_ptr<engine::ObjectTemplate> _background;

    LocationType Location() const { return _location; }
    const std::shared_ptr<engine::ObjectTemplate>& Background() const { return _background; }
  };

  std::vector<LocationBackground> _locationBackgrounds;

  // With no entry for `location` the background shown now stays.
  void SetLocation(LocationType location);
  engine::GameObject* CurrentBackground() const { return _currentBackground.Get(); }

 private:
  engine::Ref<engine::GameObject> _currentBackground;
};
