// Asks which hand jumps and stores the answer. As a first-launch question it closes itself once
// a hand is stored; in the hub and the settings it stays and marks the hand chosen.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class HandControlOrientationDeterminer : public engine::Component {
 public:
  bool _closeOnChoice = true;
  // Element 0 is shown while the left hand is stored, element 1 while the right one is.
  std::vector<engine::Ref<engine::GameObject>> _chosenMarks;

  void OnStart() override;
  void SetLeftHand();
  void SetRightHand();
  void CloseHandControlOrientationMenu();

  static constexpr const char* kKey = "HandControlOrientation";
  static bool HandStored();

 private:
  void Choose(const char* hand);
  void ShowChosen() const;
};
