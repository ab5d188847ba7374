// The per-frame input snapshot: touches, the primary pointer and keys. Screen positions are in
// pixels with the origin at the bottom left. Back ends feed events into an InputTracker, which
// turns them into one snapshot per frame.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

struct InputState {
  std::vector<Touch> touches;
  Vec2 pointerPosition;
  bool pointerHeld = false;
  bool pointerDown = false;  // went down this frame
  bool pointerUp = false;    // went up this frame
  std::set<std::string, std::less<>> keysHeld;
  std::set<std::string, std::less<>> keysPressed;   // went down this frame
  std::set<std::string, std::less<>> keysReleased;  // went up this frame
  std::string textInput;                            // UTF-8 text typed this frame
};

// Collects the events of one frame; Snapshot() builds the state and starts the next frame.
// Events of one finger within a frame are merged: a touch that begins and ends in the same
// frame is reported as Began in that frame and Ended in the next.
class InputTracker {
 public:
  void TouchBegan(int fingerId, Vec2 position);
  void TouchMoved(int fingerId, Vec2 position);
  void TouchEnded(int fingerId, Vec2 position);
  void PointerMoved(Vec2 position);
  void PointerDown(Vec2 position);
  void PointerUp(Vec2 position);
  void KeyDown(std::string_view key);
  void KeyUp(std::string_view key);
  // Text typed (UTF-8, as the platform composed it: layout, shift and dead keys applied).
  void Text(std::string_view utf8);
  // Lifts every finger, button and key (focus lost).
  void ReleaseAll();

  void Snapshot(InputState& state);

 private:
  struct Finger {
    int id;
    Vec2 position;
    Vec2 previous;
    TouchPhase phase;
    bool endPending = false;
  };
  Finger* FindFinger(int id);

  std::vector<Finger> _fingers;
  Vec2 _pointer;
  bool _pointerHeld = false;
  bool _pointerWentDown = false;
  bool _pointerWentUp = false;
  std::set<std::string, std::less<>> _keys;
  std::set<std::string, std::less<>> _pressed;
  std::set<std::string, std::less<>> _released;
  std::string _text;
};

namespace Input {

const InputState& State();
int touchCount();
const Touch& GetTouch(int index);
// Keys by lower-case name: "w", "s", "up", "down", "space", "escape", ...
bool GetKey(std::string_view key);
bool GetKeyDown(std::string_view key);
bool GetKeyUp(std::string_view key);
// Button 0 is the primary pointer (mouse or first finger).
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
Vec2 mousePosition();

}  // namespace Input
}  // namespace engine
