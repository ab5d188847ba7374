/*
 * Builds SDL controller events by hand, passes them to SdlInput along with the application's input
 * tracker, and looks at the key sets in app.input() once a frame has run. Buttons, stick
 * directions and triggers all turn into named keys such as "pad a" or "pad stick up". Two
 * controller ids show that a key stays held as long as one of the controllers holds it.
 */
#include "engine/sdl/SdlInput.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// SDL's controller events fed straight in, as a controller plugged in would send them.
struct SdlInputTest : testing::Test {
  Application app;
  SdlInput input{nullptr, nullptr};
  static constexpr SDL_JoystickID kPad = 3, kOtherPad = 4;

  void Button(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.which = pad;
    event.cbutton.button = static_cast<Uint8>(button);
    input.Handle(event, app, app.inputTracker());
  }
  void Axis(SDL_JoystickID pad, SDL_GameControllerAxis axis, int value) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.which = pad;
    event.caxis.axis = static_cast<Uint8>(axis);
    event.caxis.value = static_cast<Sint16>(value);
    input.Handle(event, app, app.inputTracker());
  }
  void Removed(SDL_JoystickID pad) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERDEVICEREMOVED;
    event.cdevice.which = pad;
    input.Handle(event, app, app.inputTracker());
  }
  // Runs a frame before it looks, so each call also moves the application on by one frame.
  bool Held(const std::string& key) {
    app.RunFrame();
    return app.input().keysHeld.contains(key);
  }
};

TEST_F(SdlInputTest, ControllerButtonsAreKeysHeldWhileAnyControllerHoldsThem) {
  Button(kPad, SDL_CONTROLLER_BUTTON_A, true);
  app.RunFrame();
  EXPECT_TRUE(app.input().keysPressed.contains("pad a"));
  // The second controller presses before the first lets go, so the key is held without a gap.
  Button(kOtherPad, SDL_CONTROLLER_BUTTON_A, true);
  Button(kPad, SDL_CONTROLLER_BUTTON_A, false);
  EXPECT_TRUE(Held("pad a")) << "the other controller still holds it";
  Button(kOtherPad, SDL_CONTROLLER_BUTTON_A, false);
  EXPECT_FALSE(Held("pad a"));
  Button(kPad, SDL_CONTROLLER_BUTTON_START, true);
  EXPECT_TRUE(Held("pad start"));
}

TEST_F(SdlInputTest, TheStickAndTriggersPressPastHalfWayAndLetGoNearTheMiddle) {
  struct Step {
    SDL_GameControllerAxis axis;
    int value;
    const char* key;
    bool held;
  };
  // Axis values run to about 32767 either way, and up is negative. From rest, -12000 is too little
  // to press; after -20000 has pressed, the same -12000 keeps the key held and -5000 lets it go.
  // The steps share one input, so their order matters.
  for (const Step& step : {
           Step{SDL_CONTROLLER_AXIS_LEFTY, -12000, "pad stick up", false},
           Step{SDL_CONTROLLER_AXIS_LEFTY, -20000, "pad stick up", true},
           Step{SDL_CONTROLLER_AXIS_LEFTY, -12000, "pad stick up", true},  // not yet let go
           Step{SDL_CONTROLLER_AXIS_LEFTY, -5000, "pad stick up", false},
           Step{SDL_CONTROLLER_AXIS_LEFTY, 30000, "pad stick down", true},
           Step{SDL_CONTROLLER_AXIS_LEFTX, -30000, "pad stick left", true},
           Step{SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, "pad righttrigger", true},
           Step{SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0, "pad righttrigger", false},
       }) {
    Axis(kPad, step.axis, step.value);
    EXPECT_EQ(Held(step.key), step.held) << step.key << " at " << step.value;
  }
}

TEST_F(SdlInputTest, AControllerPulledOutLetsGoOfWhatItHeld) {
  Button(kPad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
  Axis(kPad, SDL_CONTROLLER_AXIS_LEFTY, 30000);
  ASSERT_TRUE(Held("pad rightshoulder"));
  Removed(kPad);
  EXPECT_FALSE(Held("pad rightshoulder"));
  EXPECT_FALSE(Held("pad stick down"));
  // No device-added event comes first: a press from the same id is enough.
  Button(kPad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
  EXPECT_TRUE(Held("pad rightshoulder")) << "plugged in again, it works again";
}

}  // namespace
}  // namespace engine
