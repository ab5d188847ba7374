// A text label placed in the world (floating scores, signs): UTF-8 text, a font size in world
// units, a colour and a horizontal alignment about the object's position.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace engine {

class WorldText : public Component {
 public:
  std::string text;
  float fontSize = 0.5f;  // em size in world units at scale 1
  Color color;
  // Left puts the start of the text on the position, Right its end.
  TextAlignment alignment = TextAlignment::Center;
  int sortingLayer = 0;
  int sortingOrder = 0;

  void OnEnable() override;
};

}  // namespace engine
