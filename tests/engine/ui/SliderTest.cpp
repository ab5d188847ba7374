/*
 * Checks that a slider clamps, rounds and reports its value, and that its fill, its handle and the
 * pointer agree on where that value lies along the track. Each test builds its own SliderScene
 * with the range 0 to 10, so one unit is 40 pixels. The heard list collects what the listener
 * receives, which lets a test count notifications as well as read the stored value.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiScene.h"

namespace engine {
namespace {

using testing::UiScene;

// The scene must stay the first member, since the initialisers after it create objects in its
// canvas. The listener captures this, so a SliderScene must not be copied or moved.
struct SliderScene {
  UiScene scene;
  // A 400-pixel track from x 440 to 840, with a fill and a handle inside it.
  Image& track = scene.ImageAt("Slider", {0, 0}, {400, 20});
  RectTransform& fill = scene.Rect("Fill", {}, {}, &track.transform());
  RectTransform& handle = scene.Rect("Handle", {}, {20, 0}, &track.transform());
  Slider& slider = track.gameObject().AddComponent<Slider>();
  std::vector<float> heard;

  SliderScene() {
    fill.sizeDelta = {0, 0};
    slider.fillRect = &fill;
    slider.handleRect = &handle;
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.onValueChanged.AddListener([this](float v) { heard.push_back(v); });
  }
};

TEST(SliderTest, SetValueClampsAndCallsOncePerChange) {
  struct Case {
    bool wholeNumbers;
    // Whole numbers round halves to the even neighbour: 2.5 is stored as 2, but 3.5 as 4.
    float input, stored;
  } cases[] = {
      {false, 15, 10}, {false, -3, 0}, {false, 2.25f, 2.25f}, {true, 2.5f, 2}, {true, 3.5f, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    SliderScene s;
    s.slider.wholeNumbers = c.wholeNumbers;
    // Starting silently from 5, a value no case stores, makes the first SetValue a real change in
    // each case.
    s.slider.SetValueWithoutNotify(5);
    s.slider.SetValue(c.input);
    s.slider.SetValue(c.input);  // the same value again is no change
    EXPECT_EQ(s.slider.value, c.stored);
    EXPECT_EQ(s.heard, (std::vector<float>{c.stored}));
  }
}

TEST(SliderTest, WithoutNotifyChangesSilently) {
  SliderScene s;
  s.slider.SetValueWithoutNotify(5);
  EXPECT_EQ(s.slider.value, 5);
  EXPECT_TRUE(s.heard.empty());
}

TEST(SliderTest, FillAndHandleFollowTheValue) {
  SliderScene s;
  s.slider.SetValue(2.5f);
  s.scene.Layout();
  // A quarter of the range fills 100 of the 400 pixels, from 440 to 540. Right to left, the same
  // 100 pixels end at 840 and so start at 740.
  EXPECT_EQ(s.fill.screenRect(), (Rect{440, 350, 100, 20}));
  EXPECT_FLOAT_EQ(s.handle.screenRect().center().x, 540);
  s.slider.direction = SliderDirection::RightToLeft;
  s.scene.Layout();
  EXPECT_EQ(s.fill.screenRect(), (Rect{740, 350, 100, 20}));
}

TEST(SliderTest, PressingAndDraggingSetTheValueWhenInteractable) {
  SliderScene s;
  s.scene.app.RunFrame();
  InputTracker& input = s.scene.app.inputTracker();
  // The press lands 100 pixels into the track, and 100 / 400 of the range is 2.5.
  input.PointerDown({540, 360});
  s.scene.app.RunFrame();
  EXPECT_FLOAT_EQ(s.slider.value, 2.5f);
  input.PointerMoved({2000, 360});  // dragging past the end stops at the maximum
  s.scene.app.RunFrame();
  EXPECT_FLOAT_EQ(s.slider.value, 10);
  input.PointerUp({2000, 360});
  s.scene.app.RunFrame();

  s.slider.interactable = false;
  // The left end would set 0 if the press counted, so a value still at 10 shows it was ignored.
  s.scene.Click({440, 360});
  EXPECT_FLOAT_EQ(s.slider.value, 10);
}

}  // namespace
}  // namespace engine
