// A boolean flag computed by a function. Nothing recomputes it on its own: the owner calls
// Update() when the function's inputs may have changed. Without a function it is false.
#pragma once

#include "common/flags/FlagUpdater.h"

#include <functional>
#include <string>

namespace com::veltorn::common::flags {

class CustomSimpleFlag final : public FlagUpdater<bool> {
 public:
  CustomSimpleFlag(std::string name, std::function<bool()> updater, bool initialValue);

  void SetUpdater(std::function<bool()> updater);
  void Update() { FlagUpdater::Update(); }

 protected:
  bool NewValue() override { return _updater ? _updater() : false; }

 private:
  std::function<bool()> _updater;
};

}  // namespace com::veltorn::common::flags
