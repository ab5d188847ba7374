// The base of object enumerations: a name and an index.
#pragma once

#include "common/enums/IEnum.h"
#include "common/enums/IIndexed.h"

#include <string>

namespace com::veltorn::common::enums {

class Enumed : public IEnum, public IIndexed {
 public:
  Enumed() = default;
  explicit Enumed(std::string name);

  const std::string& Name() const override { return _name; }
  int Index() const override { return _index; }
  void InitializeIndex(int value) override { _index = value; }

 protected:
  std::string _name;
  int _index = 0;
};

}  // namespace com::veltorn::common::enums
