/*
 * Follows each finger or the mouse from press to release and sends the matching events to
 * components found by walking up from the topmost graphic. Step matches the frame's input against
 * the _pointers map: a new press creates an entry through Press, Move updates it, and its end
 * removes it before Release runs. The objects chosen at press time are kept as Refs, so later
 * events go to them, or nowhere if they have been destroyed. Keyboard input goes last, to the
 * selected field.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// Shares the key space of _pointers with finger ids, so it must differ from all of them.
constexpr int kMousePointerId = -1;

// The nearest object, from `object` upwards, with an enabled component of kind T.
template <typename T>
GameObject* HandlerObject(GameObject* object) {
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (dynamic_cast<T*>(c.get()) && c->isActiveAndEnabled() && !c->IsBeingDestroyed())
        return &t->gameObject();
  return nullptr;
}

// Calls every enabled handler of kind T on `object`.
template <typename T, typename Fn>
void Send(GameObject* object, Fn&& fn) {
  if (!object) return;
  // The handlers are gathered as Refs first, since a callback may add, remove or destroy
  // components while the loop runs. Each is checked again just before its call.
  std::vector<Ref<Component>> handlers;
  for (const auto& c : object->components())
    if (dynamic_cast<T*>(c.get())) handlers.emplace_back(c.get());
  for (const Ref<Component>& ref : handlers) {
    Component* c = ref.Get();
    if (c && c->isActiveAndEnabled() && !c->IsBeingDestroyed()) fn(*dynamic_cast<T*>(c));
  }
}

GameObject* TopmostUnder(Vec2 position) {
  const std::vector<Graphic*> hits = RaycastUI(position);
  return hits.empty() ? nullptr : &hits.front()->gameObject();
}

}  // namespace

EventSystem& EventSystem::Current() {
  return Application::Current().GetSystem<EventSystem>();
}

void EventSystem::SetSelected(Selectable* selectable) {
  Selectable* old = _selected.Get();
  if (old == selectable) return;
  // Stored before the callbacks, so that an input field calling SetSelected on itself from
  // OnSelect returns at the equality test.
  _selected = selectable;
  if (old) old->OnDeselect();
  // The old element's OnDeselect can run listeners that select something else; in that case the
  // newer selection stands and this one gets no OnSelect.
  if (selectable && _selected.Get() == selectable) selectable->OnSelect();
}

void EventSystem::Press(Pointer& pointer) {
  GameObject* hit = TopmostUnder(pointer.event.position);
  pointer.event.pressPosition = pointer.event.position;
  pointer.event.delta = {};
  // The three targets are looked up separately: a press may go to a child while the click or drag
  // belongs to one of its ancestors.
  pointer.pressed = HandlerObject<IPointerDownHandler>(hit);
  pointer.clickTarget = HandlerObject<IPointerClickHandler>(hit);
  pointer.dragTarget = HandlerObject<IDragHandler>(hit);
  // Stays null when nothing selectable lies under the pointer, so pressing an empty area clears
  // the selection.
  Selectable* selectable = nullptr;
  if (GameObject* owner = HandlerObject<Selectable>(hit))
    for (Selectable* s : owner->GetComponents<Selectable>())
      if (!selectable && s->isActiveAndEnabled()) selectable = s;
  SetSelected(selectable);
  const PointerEventData event = pointer.event;
  Send<IPointerDownHandler>(pointer.pressed.Get(),
                            [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
}

void EventSystem::Move(Pointer& pointer, Vec2 position) {
  pointer.event.delta = position - pointer.event.position;
  pointer.event.position = position;
  // A resting pointer sends no drag, while the smallest movement does, as there is no threshold.
  if (pointer.event.delta == Vec2{}) return;
  const PointerEventData event = pointer.event;
  Send<IDragHandler>(pointer.dragTarget.Get(), [&](IDragHandler& h) { h.OnDrag(event); });
}

void EventSystem::Release(Pointer& pointer, bool canClick) {
  const PointerEventData event = pointer.event;
  // The up event goes to the object that was pressed, even if the pointer has since left it.
  Send<IPointerUpHandler>(pointer.pressed.Get(),
                          [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
  // Read after the up handlers, which may have destroyed the target.
  GameObject* clickTarget = pointer.clickTarget.Get();
  // Handler objects are compared, not graphics: pressing a button's label and releasing on its
  // background is still a click.
  if (canClick && clickTarget &&
      HandlerObject<IPointerClickHandler>(TopmostUnder(event.position)) == clickTarget)
    Send<IPointerClickHandler>(clickTarget,
                               [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
}

void EventSystem::Step() {
  const InputState& input = Input::State();
  for (auto& [id, pointer] : _pointers) pointer.seen = false;

  // One pointer per finger; the mouse only while no finger is down, so a back end that reports a
  // mouse button as a touch too does not press twice.
  const auto handle = [&](int id, Vec2 position, bool began, bool held, bool ended) {
    auto it = _pointers.find(id);
    if (began && it == _pointers.end()) {
      Pointer pointer;
      pointer.event.pointerId = id;
      pointer.event.position = position;
      it = _pointers.emplace(id, pointer).first;
      Press(it->second);
    }
    // A pointer held without a recorded press is ignored until it begins anew.
    if (it == _pointers.end()) return;
    it->second.seen = held || ended;
    // In the frame of the press the stored position is already this one, so the delta is zero and
    // no drag is sent.
    Move(it->second, position);
    if (ended) {
      // Copied out before the erase, which would leave the iterator's entry dangling; handlers
      // then run with the pointer already removed.
      Pointer released = it->second;
      _pointers.erase(id);
      Release(released, true);
    }
  };
  if (!input.touches.empty()) {
    for (const Touch& touch : input.touches)
      handle(touch.fingerId, touch.position, touch.phase == TouchPhase::Began, true,
             touch.phase == TouchPhase::Ended);
  } else {
    handle(kMousePointerId, input.pointerPosition, input.pointerDown,
           input.pointerHeld || input.pointerUp, input.pointerUp);
  }
  // A pointer that is gone without an end (focus lost, the mouse replaced by fingers) is released
  // without a click.
  for (auto it = _pointers.begin(); it != _pointers.end();) {
    if (it->second.seen) {
      ++it;
      continue;
    }
    Pointer released = it->second;
    it = _pointers.erase(it);
    Release(released, false);
  }

  // Runs after the pointers, so a field selected by this frame's press also receives this frame's
  // typing.
  if (auto* field = dynamic_cast<InputField*>(_selected.Get()); field && field->isFocused())
    field->ProcessKeyboard(input);
}

}  // namespace engine
