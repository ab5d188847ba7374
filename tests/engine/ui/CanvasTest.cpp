#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiScene.h"

namespace engine {
namespace {

// An expanding canvas shows the whole reference rectangle on any screen shape, at the largest
// scale that still fits it.
TEST(Canvas, AnExpandingCanvasFitsTheWholeReferenceOnEveryScreenShape) {
  struct Case {
    Vec2 screen;
    float scale;
    Vec2 canvas;  // the canvas rectangle in canvas units
  };
  for (const Case& c :
       {Case{{1280, 720}, 1, {1280, 720}}, Case{{1024, 768}, 0.8f, {1280, 960}},
        Case{{1680, 720}, 1, {1680, 720}}, Case{{2560, 1080}, 1.5f, {1706.67f, 720}},
        Case{{700, 700}, 0.546875f, {1280, 1280}}}) {
    testing::UiScene scene(c.screen);
    scene.canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    scene.canvas->referenceResolution = {1280, 720};
    scene.canvas->screenMatchMode = CanvasScreenMatch::Expand;
    EXPECT_NEAR(scene.canvas->ScaleFactor(), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(scene.canvas->rect().width, c.canvas.x, 0.01f);
    EXPECT_NEAR(scene.canvas->rect().height, c.canvas.y, 0.01f);
  }
}

}  // namespace
}  // namespace engine
