// Turns SDL events into the engine's input and window notifications.
//
// Mapping:
//   mouse motion          -> primary pointer position
//   left button down/up   -> primary pointer down/up, and touch finger 0 Began/Ended (with Moved
//                            while held), so that touch-zone controls can be played with a mouse
//   touch-screen fingers  -> touches with ids from 1 up; the mouse events SDL makes from them
//                            move the primary pointer only, so a finger is never counted twice
//   keys                  -> by lower-case SDL key name: "w", "s", "up", "down", "space",
//                            "escape", "left shift"; key repeats are ignored
//   focus lost/gained     -> Application::NotifyFocus(false/true)
//   minimised/restored    -> Application::NotifyPause(true/false)
//   window closed, quit   -> Application::Quit()
// Positions are in renderer pixels with the origin bottom left.
#pragma once

#include <SDL.h>

#include <map>

#include "engine/core/Application.h"

namespace engine {

class SdlInput {
 public:
  explicit SdlInput(SDL_Window* window, SDL_Renderer* renderer)
      : _window(window), _renderer(renderer) {}

  void Handle(const SDL_Event& event, Application& app, InputTracker& input);

 private:
  Vec2 FromWindow(int x, int y) const;
  Vec2 FromTouch(float x, float y) const;
  int FingerId(SDL_FingerID finger, bool allocate);

  SDL_Window* _window;  // nullptr offscreen
  SDL_Renderer* _renderer;
  std::map<SDL_FingerID, int> _fingers;
  bool _mouseHeld = false;
};

}  // namespace engine
