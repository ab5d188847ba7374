// A savable item over any object: saves and loads it with the wrapper of its run-time type.
#pragma once

#include "common/save/ISavable.h"
#include "common/serialization/TypeWrapper.h"

namespace com::veltorn::common::serialization {

class ObjectWrapper : public save::ISavable {
 public:
  explicit ObjectWrapper(Value o);

  void Save(save::SaveProcessor& processor) override;
  // May replace the wrapped object (a basic value is loaded into a new one).
  bool Load(save::SaveProcessor& processor) override;
  std::optional<std::string> Name() const override;
  const Value& Object() const { return _object; }

 private:
  const TypeWrapper* _typeWrapper;
  Value _object;
};

}  // namespace com::veltorn::common::serialization
