/*
 * Keeps the window's size, position and fullscreen state as integers under fixed keys. Write
 * stores them; Read starts from WindowPlacement's defaults and replaces the size and position only
 * where the stored values can be used.
 */
#include "apps/vorn-chase/WindowPrefs.h"

#include "engine/platform/Prefs.h"

namespace vorn_app {
namespace {

constexpr const char* kWidth = "WindowWidth";
constexpr const char* kHeight = "WindowHeight";
constexpr const char* kX = "WindowX";
constexpr const char* kY = "WindowY";
constexpr const char* kFullscreen = "WindowFullscreen";
constexpr int kLargestSide = 16384;  // beyond any display SDL drives

bool Sensible(int side, int minimum) {
  return side >= minimum && side <= kLargestSide;
}

}  // namespace

engine::WindowPlacement WindowPrefs::Read() {
  using engine::Prefs;
  engine::WindowPlacement placement;
  const int width = Prefs::GetInt(kWidth), height = Prefs::GetInt(kHeight);
  // The two sides stand or fall together: a height of 20000 is over 16384 and discards the width
  // too.
  if (Sensible(width, engine::SdlBackend::kMinimumWindowWidth) &&
      Sensible(height, engine::SdlBackend::kMinimumWindowHeight))
    placement.size = {static_cast<float>(width), static_cast<float>(height)};
  // Presence is asked for by key because 0 is a real coordinate and cannot mark a missing one.
  if (Prefs::HasKey(kX) && Prefs::HasKey(kY))
    placement.position =
        engine::Vec2{static_cast<float>(Prefs::GetInt(kX)), static_cast<float>(Prefs::GetInt(kY))};
  placement.fullscreen = Prefs::GetInt(kFullscreen) == 1;
  return placement;
}

void WindowPrefs::Write(const engine::WindowPlacement& placement) {
  using engine::Prefs;
  // One write of the file rather than one a key: each is flushed to the disk, as a closing game
  // would wait for.
  Prefs::Store().WriteTogether([&] {
    Prefs::SetInt(kWidth, static_cast<int>(placement.size.x));
    Prefs::SetInt(kHeight, static_cast<int>(placement.size.y));
    // Without a position the stored keys are left alone, so the last known one remains.
    if (placement.position) {
      Prefs::SetInt(kX, static_cast<int>(placement.position->x));
      Prefs::SetInt(kY, static_cast<int>(placement.position->y));
    }
    Prefs::SetInt(kFullscreen, placement.fullscreen ? 1 : 0);
  });
}

}  // namespace vorn_app
