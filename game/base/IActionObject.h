// What the hero's jump acts on: an obstacle in front of him, or the van.
#pragma once

class IActionObject {
 public:
  virtual ~IActionObject() = default;
  virtual void Activate() = 0;
  virtual void SetState(bool v) = 0;
};
