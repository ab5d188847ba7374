// What a component implements to hear the pointer (a mouse button or a finger) on its UI element.
// The event system finds the nearest object, from the element hit upwards, that has a handler of
// the kind, and calls every enabled handler of that kind on it.
//
//   class SpeedUpBtn : public engine::Component, public engine::IPointerDownHandler,
//                      public engine::IPointerUpHandler { ... };
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct PointerEventData {
  int pointerId = -1;  // the finger id of a touch; -1 for the mouse
  Vec2 position;       // screen pixels, origin bottom left
  Vec2 pressPosition;  // where it went down
  Vec2 delta;          // movement since the previous frame
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& event) = 0;
};

// Sent to the handler that got the pointer down, wherever the pointer is released.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// Down and up over the same handler.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& event) = 0;
};

// Each frame the pointer moves while held, to the handler it went down on.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& event) = 0;
};

}  // namespace engine
