/*
 * Shows a member's name in a title and its value as the text of an input field. Both references
 * are optional, and each method skips the one that is absent.
 */
#include "common/ui/BasicMemberUiView.h"

#include "engine/core/GameObject.h"
#include "engine/meta/Type.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace com::veltorn::common::ui::serialization {

void BasicMemberUiView::Init(const std::optional<std::string>& memberName) {
  // Without a name the title is emptied, but the input's object keeps the name it had.
  _name = memberName;
  if (_titleField) _titleField->text = memberName.value_or("");
  // The input answers to the member's name, so scripts and tests can click it.
  if (_inputField && memberName) _inputField->gameObject().name = *memberName;
}

void BasicMemberUiView::SetValue(const std::string& value) {
  // Filling the field from code raises no change event, so it does not look like typing by the
  // user.
  if (_inputField) _inputField->SetTextWithoutNotify(value);
}

std::optional<std::string> BasicMemberUiView::GetValue() {
  // No input gives nullopt, which differs from an input whose text is empty.
  if (!_inputField) return std::nullopt;
  return _inputField->text;
}

}  // namespace com::veltorn::common::ui::serialization

VORN_TYPE(com::veltorn::common::ui::serialization::BasicMemberUiView) {
  using View = com::veltorn::common::ui::serialization::BasicMemberUiView;
  t.Base<engine::Component>();
  t.Field("_titleField", &View::_titleField);
  t.Field("_inputField", &View::_inputField);
}
