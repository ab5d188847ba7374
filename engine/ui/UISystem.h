// The UI's part of each frame: the layout pass (canvas placement, rectangles, content fitting,
// layout groups, widget visuals), then the screen items of every visible graphic, added to the
// render system's list. Also the order graphics draw in, which pointer raycasts read backwards.
#pragma once

#include <vector>

#include "engine/core/System.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct DrawList;

struct DrawnGraphic {
  Graphic* graphic;
  GraphicDrawState state;
  bool blocksRaycasts;
};

class UISystem : public System {
 public:
  UISystem();

  static UISystem& Current();

  FramePhase Phase() const override { return FramePhase::Layout; }
  // Lays out once per frame: whichever comes first, this step or drawing.
  void Step() override { LayoutIfNeeded(); }

  void LayoutIfNeeded();
  // Lays out now (tests, or code that needs this frame's rectangles at once).
  void UpdateLayout();
  // The enabled graphics on active objects of enabled canvases, bottom first.
  std::vector<DrawnGraphic> GraphicsInDrawOrder() const;
  void AddScreenItems(DrawList& list);

 private:
  long long _laidOutFrame = -1;
};

}  // namespace engine
