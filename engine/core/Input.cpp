/*
 * Turns platform events into one input state per frame. Events only update the tracker's fingers,
 * held keys and one-frame edges; Snapshot copies these out, clears the edges and ages the fingers,
 * so a second call in a frame would lose presses. The Input functions read the state held by the
 * current application, not the tracker, so an event shows only after a snapshot.
 */
#include "engine/core/Input.h"

#include <algorithm>

#include "engine/core/Application.h"

namespace engine {

InputTracker::Finger* InputTracker::FindFinger(int id) {
  for (Finger& finger : _fingers)
    if (finger.id == id) return &finger;
  return nullptr;
}

void InputTracker::TouchBegan(int fingerId, Vec2 position) {
  // A repeated start of a tracked finger only moves it, so each id is listed once.
  if (Finger* existing = FindFinger(fingerId)) {
    existing->position = position;
    return;
  }
  _fingers.push_back({fingerId, position, position, TouchPhase::Began});
}

void InputTracker::TouchMoved(int fingerId, Vec2 position) {
  if (Finger* finger = FindFinger(fingerId)) {
    finger->position = position;
    // Began stays until a snapshot has reported it, or a quick move would hide the start of the
    // touch.
    if (finger->phase != TouchPhase::Began) finger->phase = TouchPhase::Moved;
  }
}

void InputTracker::TouchEnded(int fingerId, Vec2 position) {
  if (Finger* finger = FindFinger(fingerId)) {
    finger->position = position;
    // Only noted: the finger stays listed until Snapshot has reported it as Ended.
    finger->endPending = true;
  }
}

void InputTracker::PointerMoved(Vec2 position) { _pointer = position; }

void InputTracker::PointerDown(Vec2 position) {
  _pointer = position;
  // A repeated down while held is no new press. Down and up within one frame leave both edges set
  // and held false.
  if (!_pointerHeld) _pointerWentDown = true;
  _pointerHeld = true;
}

void InputTracker::PointerUp(Vec2 position) {
  _pointer = position;
  if (_pointerHeld) _pointerWentUp = true;
  _pointerHeld = false;
}

void InputTracker::KeyDown(std::string_view key) {
  // Key repeat sends more downs for a held key; the insert then fails and no new press is
  // recorded.
  if (_keys.emplace(key).second) _pressed.emplace(key);
}

void InputTracker::KeyUp(std::string_view key) {
  if (auto it = _keys.find(key); it != _keys.end()) {
    _keys.erase(it);
    _released.emplace(key);
  }
}

void InputTracker::Text(std::string_view utf8) { _text += utf8; }

void InputTracker::ReleaseAll() {
  for (Finger& finger : _fingers) finger.endPending = true;
  PointerUp(_pointer);
  // Loops over a copy because KeyUp erases from _keys.
  for (const std::string& key : std::set<std::string, std::less<>>(_keys)) KeyUp(key);
}

void InputTracker::Snapshot(InputState& state) {
  state.touches.clear();
  for (Finger& finger : _fingers) {
    // A touch that began this frame reports Began even if it also ended; it ends next frame.
    TouchPhase phase = finger.phase;
    // A touch that begins at x 10, moves to 14 and ends in one frame is reported as Began with
    // delta 4. The phase then becomes Stationary, so the next snapshot reports Ended with delta 0.
    if (finger.endPending && phase != TouchPhase::Began) phase = TouchPhase::Ended;
    state.touches.push_back(
        {finger.id, finger.position, finger.position - finger.previous, phase});
    finger.previous = finger.position;
    finger.phase = TouchPhase::Stationary;
  }
  // Drops just the fingers reported as Ended; one whose end was held back stays for another frame.
  std::erase_if(_fingers, [&](const Finger& finger) {
    const auto reported = std::find_if(state.touches.begin(), state.touches.end(),
                                       [&](const Touch& t) { return t.fingerId == finger.id; });
    return reported != state.touches.end() && reported->phase == TouchPhase::Ended;
  });
  state.pointerPosition = _pointer;
  state.pointerHeld = _pointerHeld;
  // Edges are read and cleared in one step, so each lasts for one snapshot, while held states
  // carry over.
  state.pointerDown = std::exchange(_pointerWentDown, false);
  state.pointerUp = std::exchange(_pointerWentUp, false);
  state.keysHeld = _keys;
  state.keysPressed = std::exchange(_pressed, {});
  state.keysReleased = std::exchange(_released, {});
  state.textInput = std::exchange(_text, {});
}

namespace Input {

const InputState& State() { return Application::Current().input(); }
int touchCount() { return static_cast<int>(State().touches.size()); }
// An index out of range throws std::out_of_range; a negative one converts to a huge index and
// throws too.
const Touch& GetTouch(int index) { return State().touches.at(index); }
bool GetKey(std::string_view key) { return State().keysHeld.contains(key); }
bool GetKeyDown(std::string_view key) { return State().keysPressed.contains(key); }
bool GetKeyUp(std::string_view key) { return State().keysReleased.contains(key); }
bool GetMouseButton(int button) { return button == 0 && State().pointerHeld; }
bool GetMouseButtonDown(int button) { return button == 0 && State().pointerDown; }
bool GetMouseButtonUp(int button) { return button == 0 && State().pointerUp; }
Vec2 mousePosition() { return State().pointerPosition; }

}  // namespace Input
}  // namespace engine
