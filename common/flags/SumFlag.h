// A double value holding the sum of a list of double values. It does not follow its elements:
// Update() or Sum() recompute it, as do adding and removing an element.
#pragma once

#include "common/flags/ChangingValue.h"
#include "common/flags/FlagUpdater.h"

#include <memory>
#include <string>
#include <vector>

namespace com::veltorn::common::flags {

class SumFlag final : public FlagUpdater<double> {
 public:
  using Elements = std::vector<ChangingValue<double>*>;

  // A given list is shared with the caller, not copied.
  explicit SumFlag(std::string name, std::shared_ptr<Elements> flags = nullptr);

  void AddElement(ChangingValue<double>& flag);
  void RemoveElement(ChangingValue<double>& flag);
  void Update() { FlagUpdater::Update(); }
  // Recomputes, then returns the value.
  double Sum();

 protected:
  double NewValue() override;

 private:
  const std::shared_ptr<Elements> _flags;
};

}  // namespace com::veltorn::common::flags
