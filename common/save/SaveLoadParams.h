// The two switches of a save or a load.
#pragma once

namespace com::veltorn::common::save {

struct SaveLoadParams {
  bool skipSavables = false;  // loading leaves members marked savable alone
  bool savableOnly = false;   // saving and loading touch only members marked savable
};

}  // namespace com::veltorn::common::save
