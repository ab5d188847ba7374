// The base of values that only carry an index.
#pragma once

#include "common/enums/IIndexed.h"

namespace com::veltorn::common::enums {

class Indexed : public IIndexed {
 public:
  int Index() const override { return _index; }
  void InitializeIndex(int value) override { _index = value; }

 protected:
  int _index = 0;
};

}  // namespace com::veltorn::common::enums
