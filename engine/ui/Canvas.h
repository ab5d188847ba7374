// The root of a screen-space UI: its rectangle covers the screen, and its scale turns canvas units
// into pixels, either fixed or fitted to a reference resolution by width, height, a blend of
// both, or whole. A Canvas below another one only draws its subtree in its own sorting order.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
// How a scaled canvas fits the reference resolution to the screen: by a blend of width and height,
// or whole (the reference rectangle always fits, the canvas grows along the other axis).
enum class CanvasScreenMatch { MatchWidthOrHeight, Expand };

class Canvas : public Component {
 public:
  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  float scaleFactor = 1;  // canvas units to pixels with a constant pixel size
  Vec2 referenceResolution{800, 600};
  CanvasScreenMatch screenMatchMode = CanvasScreenMatch::MatchWidthOrHeight;
  // 0 fits the reference width, 1 the reference height, between blends them (logarithmically).
  float matchWidthOrHeight = 0;
  // Canvases draw in ascending sorting order, over everything of a lower one.
  int sortingOrder = 0;

  bool isRootCanvas() const { return &rootCanvas() == this; }
  // The first Canvas at or above this object that has no Canvas above it.
  const Canvas& rootCanvas() const;
  // Pixels per canvas unit for the current screen size.
  float ScaleFactor() const;
  // The root canvas rectangle in canvas units, centred on its pivot.
  Rect rect() const;
  // Puts a root canvas's Transform at the screen centre with its scale, so that the world
  // positions of its elements are screen pixels.
  void Place();

  void OnEnable() override;

 private:
  // The root, found again after the object tree changes (engine::HierarchyVersion).
  mutable const Canvas* _root = nullptr;
  mutable uint64_t _rootVersion = 0;
  // The last scale worked out for a screen-size canvas, and what it was worked out from.
  struct ScaleInputs {
    Vec2 screen;
    Vec2 referenceResolution;
    float matchWidthOrHeight;
    CanvasScreenMatch screenMatchMode;
    bool operator==(const ScaleInputs&) const = default;
  };
  mutable ScaleInputs _scaledFor{};
  mutable float _scale = 0;  // 0: not worked out yet
};

}  // namespace engine
