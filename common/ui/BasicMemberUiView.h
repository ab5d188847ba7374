// A basic value in the inspector: its name and a text input.
#pragma once

#include "common/ui/LeafMemberView.h"
#include "engine/core/Object.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace com::veltorn::common::ui::serialization {

class BasicMemberUiView : public LeafMemberView {
 public:
  engine::Ref<engine::Text> _titleField;
  engine::Ref<engine::InputField> _inputField;

  void Init(const std::optional<std::string>& memberName);

  void SetValue(const std::string& value) override;
  std::optional<std::string> GetValue() override;
};

}  // namespace com::veltorn::common::ui::serialization
