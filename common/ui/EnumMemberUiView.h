// An enumeration in the inspector: its name and a drop-down of the value names.
#pragma once

#include "common/ui/LeafMemberView.h"
#include "engine/core/Object.h"
#include "engine/meta/TypeDesc.h"

namespace engine {
class Dropdown;
class Text;
}  // namespace engine

namespace com::veltorn::common::ui::serialization {

class EnumMemberUiView : public LeafMemberView {
 public:
  engine::Ref<engine::Text> _titleField;
  engine::Ref<engine::Dropdown> _dropdown;

  // The options are the value names in ascending order of their values.
  void Init(const std::optional<std::string>& memberName, const engine::meta::TypeDesc& type);

  void SetValue(const std::string& value) override;
  std::optional<std::string> GetValue() override;

 private:
  std::vector<std::string> _options;
};

}  // namespace com::veltorn::common::ui::serialization
