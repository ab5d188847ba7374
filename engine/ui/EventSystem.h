// Turns the frame's pointer and keyboard input into UI events: for each pointer (every touch, or
// the mouse when no finger is down) a press goes to the topmost element under it, the release to
// the element pressed, a click when press and release are over the same handler; the press also
// moves the selection, and the selected input field gets the typed text. Runs after the
// components' per-frame steps, so game code that asks RaycastUI sees the same elements.
#pragma once

#include <map>

#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {

class GameObject;

class EventSystem : public System {
 public:
  static EventSystem& Current();

  FramePhase Phase() const override { return FramePhase::UIEvents; }
  void Step() override;

  Selectable* selected() const { return _selected.Get(); }
  // Deselects the old selection (an input field ends its edit), then selects the new one.
  void SetSelected(Selectable* selectable);

 private:
  struct Pointer {
    PointerEventData event;
    Ref<GameObject> pressed;  // the object whose down handlers got the press
    Ref<GameObject> clickTarget;
    Ref<GameObject> dragTarget;
    bool seen = false;  // in this frame's input
  };

  void Press(Pointer& pointer);
  void Move(Pointer& pointer, Vec2 position);
  void Release(Pointer& pointer, bool canClick);

  std::map<int, Pointer> _pointers;
  Ref<Selectable> _selected;
};

}  // namespace engine
