/*
 * Drives a Button with pointer and touch input and checks when it clicks, which tint it shows and
 * which pointer events reach another component on its object. Each test builds a ButtonScene,
 * feeds input through UiScene::Click or the app's InputTracker, then reads the click counter, the
 * tint or a probe's event list. Input given straight to the tracker is followed by RunFrame()
 * before its effect is checked.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiScene.h"

namespace engine {
namespace {

using testing::UiScene;

// The button is 200 x 80 around this point, so it spans x 540..740 and y 320..400; kOffButton lies
// well outside.
constexpr Vec2 kOnButton{640, 360};
constexpr Vec2 kOffButton{100, 100};

// Members are initialised in declaration order: the image needs the scene and the button needs the
// image. The listener captures this, so a ButtonScene has to stay where it was built.
struct ButtonScene {
  UiScene scene;
  Image* image = &scene.ImageAt("Play", {0, 0}, {200, 80});
  Button* button = &image->gameObject().AddComponent<Button>();
  int clicks = 0;

  ButtonScene() {
    button->onClick.AddListener([this] { ++clicks; });
    scene.app.RunFrame();
  }
};

TEST(ButtonTest, DownAndUpOverTheButtonClicksOnce) {
  ButtonScene s;
  // The release at x 690 is still short of the right edge at 740: the pointer may slide as long as
  // it stays on the button.
  s.scene.Click(kOnButton, kOnButton + Vec2{50, 0});
  EXPECT_EQ(s.clicks, 1);
}

TEST(ButtonTest, ClickOnItsLabelReachesTheButton) {
  ButtonScene s;
  // The label covers the whole button, so the click has to pass from the label up to its parent.
  RectTransform& label = s.scene.Rect("Label", {0, 0}, {200, 80}, &s.button->transform());
  label.gameObject().AddComponent<Text>().text = "Играть";
  s.scene.Click(kOnButton);
  EXPECT_EQ(s.clicks, 1);
}

TEST(ButtonTest, ReleaseAwayFromWhereItWentDownDoesNotClick) {
  struct Case {
    const char* name;
    Vec2 down, up;
  } cases[] = {{"dragged off", kOnButton, kOffButton}, {"dragged on", kOffButton, kOnButton}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ButtonScene s;
    s.scene.Click(c.down, c.up);
    EXPECT_EQ(s.clicks, 0);
  }
}

TEST(ButtonTest, DoesNotClickUnlessInteractable) {
  struct Case {
    const char* name;
    void (*disable)(ButtonScene&);
  } cases[] = {
      {"not interactable", [](ButtonScene& s) { s.button->interactable = false; }},
      {"group not interactable",
       [](ButtonScene& s) {
         s.scene.canvasObject->AddComponent<CanvasGroup>().interactable = false;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ButtonScene s;
    c.disable(s);
    s.scene.Click(kOnButton);
    // Press() is called without a pointer, so it has to respect the disabled state by itself.
    s.button->Press();
    EXPECT_EQ(s.clicks, 0);
  }
}

TEST(ButtonTest, ButtonInFrontTakesTheClick) {
  ButtonScene s;
  Image& cover = s.scene.ImageAt("Cover", {0, 0}, {300, 300});
  s.scene.Click(kOnButton);
  EXPECT_EQ(s.clicks, 0);
  // With raycastTarget off, the same click passes through the cover to the button.
  cover.raycastTarget = false;
  s.scene.Click(kOnButton);
  EXPECT_EQ(s.clicks, 1);
}

TEST(ButtonTest, TouchClicksAndMouseMirrorOfTheSameFingerDoesNotClickAgain) {
  ButtonScene s;
  InputTracker& input = s.scene.app.inputTracker();
  input.TouchBegan(0, kOnButton);
  input.PointerDown(kOnButton);  // a back end that reports the mouse as finger 0 as well
  s.scene.app.RunFrame();
  input.TouchEnded(0, kOnButton);
  input.PointerUp(kOnButton);
  s.scene.app.RunFrame();
  EXPECT_EQ(s.clicks, 1);
}

TEST(ButtonTest, TintShowsPressedAndDisabledStates) {
  ButtonScene s;
  s.scene.app.inputTracker().PointerDown(kOnButton);
  s.scene.app.RunFrame();
  EXPECT_EQ(s.image->tint, s.button->pressedColor);
  s.scene.app.inputTracker().PointerUp(kOnButton);
  s.scene.app.RunFrame();
  EXPECT_EQ(s.image->tint, s.button->normalColor);
  s.button->interactable = false;
  s.scene.app.RunFrame();
  EXPECT_EQ(s.image->tint, s.button->disabledColor);
}

// A game component that hears the pointer on its element, as a hold-to-act button does.
class HoldProbe : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  std::vector<std::string> events;
  void OnPointerDown(const PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(const PointerEventData& e) override {
    events.push_back(e.position == kOffButton ? "up away" : "up");
  }
};

TEST(ButtonTest, PointerUpGoesToWhereThePointerWentDown) {
  ButtonScene s;
  HoldProbe& probe = s.image->gameObject().AddComponent<HoldProbe>();
  s.scene.Click(kOnButton, kOffButton);
  EXPECT_EQ(probe.events, (std::vector<std::string>{"down", "up away"}));
}

// The mouse press ends when a finger takes over: the probe hears one "up", not at the finger's
// position, and the later releases add neither a second one nor a click.
TEST(ButtonTest, MousePressReplacedByFingersIsReleasedWithoutAClick) {
  ButtonScene s;
  HoldProbe& probe = s.image->gameObject().AddComponent<HoldProbe>();
  InputTracker& input = s.scene.app.inputTracker();
  input.PointerDown(kOnButton);
  s.scene.app.RunFrame();
  input.TouchBegan(1, kOffButton);
  s.scene.app.RunFrame();
  input.TouchEnded(1, kOffButton);
  input.PointerUp(kOnButton);
  s.scene.app.RunFrame();
  s.scene.app.RunFrame();
  EXPECT_EQ(probe.events, (std::vector<std::string>{"down", "up"}));
  EXPECT_EQ(s.clicks, 0);
}

}  // namespace
}  // namespace engine
