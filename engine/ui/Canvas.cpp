/*
 * Works out how many pixels a canvas unit takes and fits the root canvas's Transform to the
 * screen. Nested canvases take their scale and rectangle from the root. The root is cached against
 * the hierarchy version and the fitted scale against its inputs, so repeated queries stay cheap.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/meta/Type.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"

namespace engine {

VORN_ENUM(CanvasScaleMode, {{"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
                            {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize}});
VORN_ENUM(CanvasScreenMatch, {{"MatchWidthOrHeight", CanvasScreenMatch::MatchWidthOrHeight},
                              {"Expand", CanvasScreenMatch::Expand}});

VORN_TYPE(Canvas) {
  t.Base<Component>();
  t.Field("scaleMode", &Canvas::scaleMode);
  t.Field("scaleFactor", &Canvas::scaleFactor);
  t.Field("referenceResolution", &Canvas::referenceResolution);
  t.Field("screenMatchMode", &Canvas::screenMatchMode);
  t.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
  t.Field("sortingOrder", &Canvas::sortingOrder);
}

const Canvas& Canvas::rootCanvas() const {
  if (_rootVersion != HierarchyVersion::Current()) {
    _root = this;
    // The walk goes right to the top and the last canvas found wins, so an intermediate canvas is
    // never taken for the root.
    for (const Transform* t = transform().parent(); t; t = t->parent())
      if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) _root = c;
    _rootVersion = HierarchyVersion::Current();
  }
  return *_root;
}

float Canvas::ScaleFactor() const {
  if (!isRootCanvas()) return rootCanvas().ScaleFactor();
  // A factor of 0 or less counts as 1, since rect() divides by the scale.
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  const Vec2 screen = Application::Current().backend().ScreenSize();
  const ScaleInputs inputs{screen, referenceResolution, matchWidthOrHeight, screenMatchMode};
  if (_scale > 0 && inputs == _scaledFor) return _scale;
  _scaledFor = inputs;
  // The ratios and logarithms below need positive sizes.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) {
    _scale = 1;
  } else if (screenMatchMode == CanvasScreenMatch::Expand) {
    // The smaller ratio keeps the whole reference visible: 1600 x 900 over 800 x 600 gives min(2,
    // 1.5) = 1.5.
    _scale = std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
  } else {
    // Blending in log space makes a screen twice as wide and half as high come out at 1.
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    // At 1600 x 600 over 800 x 600 the logarithms are 1 and 0; a blend of 0.5 gives 2^0.5, about
    // 1.41.
    _scale = std::exp2(Lerp(byWidth, byHeight, Clamp01(matchWidthOrHeight)));
  }
  return _scale;
}

Rect Canvas::rect() const {
  const Vec2 screen = Application::Current().backend().ScreenSize();
  const float scale = ScaleFactor();
  const Vec2 s = screen / scale;
  return {-s.x / 2, -s.y / 2, s.x, s.y};
}

void Canvas::Place() {
  if (!isRootCanvas()) return;
  const Vec2 screen = Application::Current().backend().ScreenSize();
  const float scale = ScaleFactor();
  Transform& t = transform();
  // A root canvas has no canvas above it but may have a plain parent; setting the world position
  // then cancels that parent's offset. Either way z is kept.
  if (t.parent()) {
    t.SetPosition({screen.x / 2, screen.y / 2, t.position().z});
  } else {
    t.SetLocalPosition({screen.x / 2, screen.y / 2, t.localPosition().z});
  }
  t.SetLocalRotation(0);
  t.SetLocalScale({scale, scale, 1});
}

void Canvas::OnEnable() {
  Application& app = Application::Current();
  app.GetSystem<UISystem>();
  app.GetSystem<EventSystem>();
  Place();
}

}  // namespace engine
