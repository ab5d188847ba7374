// The data of one obstacle pattern template, on its root next to the box collider that the
// spawn zone watches.
#pragma once

#include "engine/core/Component.h"

class Pattern : public engine::Component {
 public:
  int Difficulty = 0;  // informational: the resource folder decides
  bool _isShawarma = false;
  int _frequency = 1;     // copies in its difficulty list; 0 keeps it out
  int _linesCovered = 1;  // 1 to 3 of the road's lines

  bool IsShawarma() const { return _isShawarma; }
  int Frequency() const { return _frequency; }
  int LinesCovered() const { return _linesCovered; }
};
