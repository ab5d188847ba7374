// Sets the draw order (within its layer) of the renderer on its object, for text drawn in the
// world among sprites.
#pragma once

#include "engine/core/Component.h"

class TextSortingLayer : public engine::Component {
 public:
  int _sortingLayer = 0;

  void OnStart() override;
};
