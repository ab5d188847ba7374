// Turns values of one type into text and back, for serializers that store references by name.
// Values travel as std::any; an empty std::any or std::nullopt means absent.
#pragma once

#include <any>
#include <optional>
#include <string>

namespace com::veltorn::common::util {

class ISerializerStringConverter {
 public:
  virtual ~ISerializerStringConverter() = default;
  virtual std::any ConvertFromString(const std::string& xml) const = 0;
  virtual std::optional<std::string> ConvertToString(const std::any& obj) const = 0;
};

}  // namespace com::veltorn::common::util
