/*
 * Draws an image as at most one item: the base class's rectangle with the sprite attached and, for
 * a partly filled image, a clip rectangle cut from its screen bounds.
 */
#include "engine/ui/Image.h"

#include "engine/meta/Type.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine {

VORN_ENUM(ImageType, {{"Simple", ImageType::Simple}, {"Filled", ImageType::Filled}});
VORN_ENUM(FillMethod, {{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}});

VORN_TYPE(Image) {
  t.Base<Graphic>();
  t.Field("sprite", &Image::sprite);
  t.Field("type", &Image::type);
  t.Field("fillMethod", &Image::fillMethod);
  t.Field("fillOrigin", &Image::fillOrigin);
  t.Field("fillAmount", &Image::fillAmount);
}

void Image::AddItems(std::vector<DrawItem>& items, const RectTransform& rect,
                     const GraphicDrawState& state) const {
  DrawItem item = RectItem(rect, state);
  item.sprite = sprite;
  if (type == ImageType::Filled) {
    // The whole picture is drawn and clipped to the filled part, so it is cut, not squeezed.
    const float amount = Clamp01(fillAmount);
    // An empty fill adds no item at all.
    if (amount <= 0) return;
    const Rect bounds = rect.screenRect();
    Rect clip = bounds;
    if (fillMethod == FillMethod::Horizontal) {
      // With bounds starting at x = 100 and 200 wide, an amount of 0.25 clips to 50 wide, starting
      // at 100 for origin 0 or at 250 for origin 1.
      clip.width = bounds.width * amount;
      if (fillOrigin == 1) clip.x = bounds.xMax() - clip.width;
    } else {
      clip.height = bounds.height * amount;
      if (fillOrigin == 1) clip.y = bounds.yMax() - clip.height;
    }
    // A full image needs no clip and keeps the item's default.
    if (amount < 1) item.clip = clip;
  }
  items.push_back(std::move(item));
}

}  // namespace engine
