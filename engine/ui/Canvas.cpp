#include "engine/ui/Canvas.h"

#include <algorithm>

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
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

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

const Canvas& Canvas::rootCanvas() const {
  const Canvas* root = this;
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
  return *root;
}

float Canvas::ScaleFactor() const {
  if (!isRootCanvas()) return rootCanvas().ScaleFactor();
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  const Vec2 screen = Application::Current().backend().ScreenSize();
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
    return 1;
  if (screenMatchMode == CanvasScreenMatch::Expand)
    return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
  // Blending in log space makes a screen twice as wide and half as high come out at 1.
  const float byWidth = std::log2(screen.x / referenceResolution.x);
  const float byHeight = std::log2(screen.y / referenceResolution.y);
  return std::exp2(Lerp(byWidth, byHeight, Clamp01(matchWidthOrHeight)));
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
