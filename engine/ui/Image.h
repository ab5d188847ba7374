// A UI picture: a sprite (or a plain rectangle without one) stretched over the element's
// rectangle, optionally only partly filled, as progress bars and timers draw.
#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };

class Image : public Graphic {
 public:
  std::shared_ptr<const Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // 0 fills from the left (bottom), 1 from the right (top).
  int fillOrigin = 0;
  float fillAmount = 1;  // 0..1, filled images only

 protected:
  void AddItems(std::vector<DrawItem>& items, const RectTransform& rect,
                const GraphicDrawState& state) const override;
};

}  // namespace engine
