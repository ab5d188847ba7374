/*
 * Runs the supplied function during construction and again whenever it is replaced, so the initial
 * value lasts only until the constructor's own update.
 */
#include "common/flags/CustomSimpleFlag.h"

#include <utility>

namespace com::veltorn::common::flags {

CustomSimpleFlag::CustomSimpleFlag(std::string name, std::function<bool()> updater,
                                   bool initialValue)
    : FlagUpdater<bool>(std::move(name), initialValue), _updater(std::move(updater)) {
  Update();
}

void CustomSimpleFlag::SetUpdater(std::function<bool()> updater) {
  _updater = std::move(updater);
  Update();
}

}  // namespace com::veltorn::common::flags
