// A headless application with one screen-space canvas, and helpers that build UI elements and
// press the pointer, for the UI tests.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine::testing {

class UiScene {
 public:
  explicit UiScene(Vec2 screen = {1280, 720})
      : _backend(new HeadlessBackend(screen)), app(std::unique_ptr<Backend>(_backend)) {
    canvasObject = &CreateObject("Canvas");
    canvas = &canvasObject->AddComponent<Canvas>();
    canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
  }

  // An element pinned at its anchors' centre: `center` and `size` in canvas units.
  RectTransform& Rect(const std::string& name, Vec2 center, Vec2 size,
                      Transform* parent = nullptr) {
    GameObject& object = CreateObject(name, parent ? parent : &canvasObject->transform());
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.anchoredPosition = center;
    rect.sizeDelta = size;
    return rect;
  }
  // An element with an Image, so that it draws and raycasts hit it.
  Image& ImageAt(const std::string& name, Vec2 center, Vec2 size, Transform* parent = nullptr) {
    return Rect(name, center, size, parent).gameObject().AddComponent<Image>();
  }

  void Layout() { UISystem::Current().UpdateLayout(); }
  // One frame with the mouse pressed at `down` and released at `up` in the next frame.
  void Click(Vec2 down, Vec2 up) {
    app.inputTracker().PointerDown(down);
    app.RunFrame();
    app.inputTracker().PointerUp(up);
    app.RunFrame();
  }
  void Click(Vec2 at) { Click(at, at); }
  void Type(const std::string& text) {
    app.inputTracker().Text(text);
    app.RunFrame();
  }
  void Key(const std::string& key) {
    app.inputTracker().KeyDown(key);
    app.RunFrame();
    app.inputTracker().KeyUp(key);
  }

  HeadlessBackend* _backend;
  Application app;
  GameObject* canvasObject;
  Canvas* canvas;
};

}  // namespace engine::testing
