// One reward chest of the reward panel: the prize and the best score that opens it.
#pragma once

#include <string>

class RewardChest {
 public:
  std::string _description;
  int _demandedScore = 0;

  const std::string& Description() const { return _description; }
  int DemandedScore() const { return _demandedScore; }
};
