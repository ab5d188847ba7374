/*
 * Looks the location up in the list of entries and swaps the shown background for a copy of the
 * matching template, logging a warning when there is none to show.
 */
#include "game/run/track/BackgroundSwitcher.h"

#include "engine/meta/Type.h"

void BackgroundSwitcher::SetLocation(LocationType location) {
  bool found = false;
  for (const LocationBackground& entry : _locationBackgrounds) {
    if (entry.Location() != location) continue;
    if (!entry.Background()) {
      engine::Log::Warningf("[BackgroundSwitcher] The background entry of {} has no template.",
                            ToString(location));
      // Skipped before anything is destroyed, so an entry without a template never removes the
      // background on show.
      continue;
    }
    found = true;
    // The loop goes on after a match: with two usable entries for one location, the later replaces
    // the earlier.
    if (engine::GameObject* shown = _currentBackground.Get()) engine::Destroy(*shown);
    _currentBackground = &engine::Instantiate(entry.Background()->root(), &transform());
  }
  if (!found)
    engine::Log::Warningf("[BackgroundSwitcher] No background for {}; the current one stays.",
                          ToString(location));
}

VORN_TYPE(BackgroundSwitcher::LocationBackground) {
  t.Field("_location", &BackgroundSwitcher::LocationBackground::_location);
  t.Field("_background", &BackgroundSwitcher::LocationBackground::_background);
}

VORN_TYPE(BackgroundSwitcher) {
  t.Base<engine::Component>();
  t.Field("_locationBackgrounds", &BackgroundSwitcher::_locationBackgrounds);
}
