// Static access to the tuning record; the resource cache loads it on first use and keeps one
// instance.
#pragma once

class Settings;

class GameResources {
 public:
  static Settings& GetSettings();
};
