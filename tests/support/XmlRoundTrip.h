// Saving an object as XML text and loading text back, for the serializer's tests.
#pragma once

#include <optional>
#include <string>

#include "common/save/SaveProcessorXml.h"

namespace testing_support {

template <typename T>
std::string Stored(const T& object) {
  com::veltorn::common::save::SaveProcessorXml processor(std::nullopt);
  processor.SaveObject(object);
  return processor.ToText();
}

// Loads into `object` (a default one unless given) and returns it.
template <typename T>
T Loaded(const std::string& xml, T object = {}) {
  com::veltorn::common::save::SaveProcessorXml processor(xml, std::nullopt);
  processor.LoadObject(object);
  return object;
}

}  // namespace testing_support
