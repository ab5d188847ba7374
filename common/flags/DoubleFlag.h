// A double reactive value that keeps an integer flag at minus its ceiling (2.5 gives -3).
#pragma once

#include "common/flags/GenericFlag.h"

#include <string>

namespace com::veltorn::common::flags {

class DoubleFlag : public GenericFlag<double> {
 public:
  explicit DoubleFlag(std::string name = {}, double value = 0.0);

  GenericFlag<int>& ReverseIntFlag() { return _reverseIntFlag; }

 private:
  void UpdateReverse(double value);

  GenericFlag<int> _reverseIntFlag{"intFlag", 0};
};

}  // namespace com::veltorn::common::flags
