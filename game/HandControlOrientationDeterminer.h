// The menu that asks which hand jumps; it stores the answer and closes itself.
#pragma once

#include "engine/core/Component.h"

class HandControlOrientationDeterminer : public engine::Component {
 public:
  void SetLeftHand();
  void SetRightHand();
  void CloseHandControlOrientationMenu();
};
