/*
 * Moves a single value to and from the text of the current level, leaving the conversion in both
 * directions to SerializeUtils.
 */
#include "common/serialization/BasicTypeWrapper.h"

#include "common/save/SaveProcessor.h"
#include "common/serialization/SerializeUtils.h"

namespace com::veltorn::common::serialization {

std::optional<std::string> BasicTypeWrapper::GetInternalStringValue(const Value& o) const {
  if (!o) return std::nullopt;
  return SerializeUtils::ToText(o);
}

bool BasicTypeWrapper::SetInternalStringValue(Value& o, const std::optional<std::string>& text) const {
  if (!text) {
    o = {};
    return false;
  }
  SerializeUtils::FromText(*Type, o, *text);
  return true;
}

void BasicTypeWrapper::Save(save::SaveProcessor& processor, const Value& o) const {
  processor.AddData(SerializeUtils::ToText(o));
}

bool BasicTypeWrapper::Load(save::SaveProcessor& processor, Value& o) const {
  // For an element without text the XML processor returns an empty string, so FromText is called
  // with empty text and the value is not cleared.
  SetInternalStringValue(o, processor.GetData(std::nullopt));
  return true;
}

}  // namespace com::veltorn::common::serialization
