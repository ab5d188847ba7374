// Base of the UI elements that draw (Image, Text): a colour, whether pointer raycasts hit it, and
// the screen items it adds to the frame. Drawing and raycasts need a RectTransform beside it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class RectTransform;

// Where a graphic's items go in the frame: its canvas's sorting and the alpha of its groups.
struct GraphicDrawState {
  int sortingOrder = 0;
  unsigned long long canvasIndex = 0;  // creation index of the sorting canvas
  float alpha = 1;
};

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  // Multiplied into the colour when drawn; a selectable sets it from its state (pressed,
  // disabled). Not data.
  Color tint = Color::White();

  RectTransform* rectTransform() const;
  // The colour as drawn: colour x tint, alpha also x the groups' alpha.
  Color DrawColor(float groupAlpha) const;
  void AddDrawItems(std::vector<DrawItem>& items, const GraphicDrawState& state) const;

  // The size this graphic would like along an axis (0 = x, 1 = y), for layout; 0 for none.
  virtual float PreferredSize(int /*axis*/) const { return 0; }

 protected:
  // An item covering the element's rectangle, already sorted and coloured.
  DrawItem RectItem(const RectTransform& rect, const GraphicDrawState& state) const;
  virtual void AddItems(std::vector<DrawItem>& items, const RectTransform& rect,
                        const GraphicDrawState& state) const = 0;
};

}  // namespace engine
