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
//   game controllers      -> keys "pad " + SDL's button name ("pad a", "pad b", "pad start",
//                            "pad dpup", "pad leftshoulder", ...); the left stick as "pad stick
//                            up/down/left/right" and the triggers as "pad lefttrigger" and
//                            "pad righttrigger" while pushed past half way; plugged in and out
//                            while the game runs
//   focus lost/gained     -> Application::NotifyFocus(false/true)
//   minimised/restored    -> Application::NotifyPause(true/false)
//   window closed, quit   -> Application::Quit()
// Positions are in renderer pixels with the origin bottom left.
#pragma once

#include <SDL.h>

#include <map>
#include <string>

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
  void OpenController(int deviceIndex);
  void CloseController(SDL_JoystickID id, InputTracker& input);
  void Axis(const SDL_ControllerAxisEvent& motion, InputTracker& input);
  void SetPadKey(const std::string& key, bool down, InputTracker& input);

  SDL_Window* _window;  // nullptr offscreen
  SDL_Renderer* _renderer;
  std::map<SDL_FingerID, int> _fingers;
  bool _mouseHeld = false;
  std::map<SDL_JoystickID, SDL_GameController*> _controllers;
  std::map<std::string, int> _padKeysHeld;                           // by how many controllers
  std::map<std::pair<SDL_JoystickID, std::string>, bool> _padKeyOf;  // each controller's own

 public:
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;
};

}  // namespace engine
