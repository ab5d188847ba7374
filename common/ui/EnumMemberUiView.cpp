/*
 * Fills a drop-down with an enumeration's value names and translates between the selected index
 * and the text. _options mirrors the drop-down's list entry for entry, so an index means the same
 * in both. Init has to run before SetValue or GetValue for the names to be there.
 */
#include "common/ui/EnumMemberUiView.h"

#include <algorithm>

#include "engine/meta/Registry.h"
#include "engine/meta/Type.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

namespace com::veltorn::common::ui::serialization {

void EnumMemberUiView::Init(const std::optional<std::string>& memberName,
                            const engine::meta::TypeDesc& type) {
  _name = memberName;
  if (_titleField) _titleField->text = memberName.value_or("");
  _options.clear();
  if (const auto* info = engine::meta::Registry::Get().FindEnum(type.type)) {
    auto values = info->values;
    // The sort is stable, so names that share a number keep the order in which the registry lists
    // them.
    std::stable_sort(values.begin(), values.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto& [name, number] : values) _options.push_back(name);
  }
  if (!_dropdown) return;
  _dropdown->options.clear();
  for (const auto& option : _options) _dropdown->options.push_back({option});
  _dropdown->RefreshShownValue();
}

void EnumMemberUiView::SetValue(const std::string& value) {
  if (!_dropdown) return;
  auto found = std::find(_options.begin(), _options.end(), value);
  if (found == _options.end() && !value.empty()) {
    // A value without a name shows as its number and stays what it is unless another is picked.
    _options.push_back(value);
    _dropdown->options.push_back({value});
    found = _options.end() - 1;
  }
  // With two options, an unknown "7" has been appended and is selected as index 2, so GetValue
  // gives "7" back. Empty text that matches no option selects -1, which GetValue reports as
  // absent.
  _dropdown->SetValueWithoutNotify(found == _options.end() ? -1 : static_cast<int>(found - _options.begin()));
}

std::optional<std::string> EnumMemberUiView::GetValue() {
  if (!_dropdown || _dropdown->value < 0 || _dropdown->value >= static_cast<int>(_options.size()))
    return std::nullopt;
  return _options[static_cast<std::size_t>(_dropdown->value)];
}

}  // namespace com::veltorn::common::ui::serialization

VORN_TYPE(com::veltorn::common::ui::serialization::EnumMemberUiView) {
  using View = com::veltorn::common::ui::serialization::EnumMemberUiView;
  t.Base<engine::Component>();
  t.Field("_titleField", &View::_titleField);
  t.Field("_dropdown", &View::_dropdown);
}
