/*
 * Edits a UTF-8 string at a caret counted in code points, converting to byte offsets whenever the
 * string is touched. Focus comes and goes with the event system's selection; while focused,
 * ProcessKeyboard applies the frame's typing and keys to the text, and UpdateVisuals copies the
 * result to the text component. Code that shortens the text must keep the caret within its code
 * point count.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/meta/Type.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {

VORN_ENUM(InputContentType, {{"Standard", InputContentType::Standard},
                             {"EmailAddress", InputContentType::EmailAddress}});

VORN_TYPE(InputField) {
  t.Base<Selectable>();
  t.Field("text", &InputField::text);
  t.Field("textComponent", &InputField::textComponent);
  t.Field("placeholder", &InputField::placeholder);
  t.Field("characterLimit", &InputField::characterLimit);
  t.Field("contentType", &InputField::contentType);
  t.Field("onValueChanged", &InputField::onValueChanged);
  t.Field("onEndEdit", &InputField::onEndEdit);
  t.Method("ActivateInputField", &InputField::ActivateInputField);
  t.Method("DeactivateInputField", &InputField::DeactivateInputField);
}

namespace {

constexpr std::string_view kEmailSymbols = "!#$%&'*+-/=?^_`{|}~";
constexpr std::string_view kCaret = "|";

bool IsAsciiAlphanumeric(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

void InputField::Set(std::string_view value, bool notify) {
  std::string limited(value);
  // The limit counts code points, so it is turned into a byte offset first; cutting at a raw byte
  // count could split a multi-byte character.
  if (characterLimit > 0) limited.resize(Utf8::OffsetOf(limited, characterLimit));
  if (limited == text) return;
  text = std::move(limited);
  // Pulled back into the shorter text before listeners run.
  _caret = std::min(_caret, Utf8::CodePointCount(text));
  if (notify) onValueChanged.Invoke(text);
}

void InputField::SetText(std::string_view value) {
  Set(value, true);
}

void InputField::SetTextWithoutNotify(std::string_view value) {
  Set(value, false);
}

void InputField::ActivateInputField() {
  if (_focused || !IsInteractable()) return;
  // Set before SetSelected, which calls OnSelect and so enters this method again; the guard above
  // then ends the recursion.
  _focused = true;
  _caret = Utf8::CodePointCount(text);
  EventSystem::Current().SetSelected(this);
}

void InputField::DeactivateInputField() {
  if (!_focused) return;
  // Cleared before the listeners run, so one that disables or deselects the field does not end the
  // edit twice.
  _focused = false;
  onEndEdit.Invoke(text);
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

bool InputField::Accepts(std::string_view codePoint) const {
  // Control characters are refused. The cast matters where char is signed: a byte above 0x7f would
  // otherwise be negative and pass for one.
  if (codePoint.size() == 1 && static_cast<unsigned char>(codePoint[0]) < 0x20) return false;
  if (codePoint == "\x7f") return false;
  if (contentType != InputContentType::EmailAddress) return true;
  // Code points of more than one byte are not ASCII, and the e-mail type takes only ASCII.
  if (codePoint.size() != 1) return false;
  const char c = codePoint[0];
  if (IsAsciiAlphanumeric(c) || kEmailSymbols.find(c) != std::string_view::npos) return true;
  if (c == '@') return text.find('@') == std::string::npos;
  if (c == '.') {
    // No two dots in a row, on either side of the caret.
    const size_t at = Utf8::OffsetOf(text, _caret);
    // In "a.b" with the caret at 1, the next byte is a dot, so another dot is refused.
    const bool dotBefore = at > 0 && text[at - 1] == '.';
    const bool dotAfter = at < text.size() && text[at] == '.';
    return !dotBefore && !dotAfter;
  }
  return false;
}

bool InputField::Insert(std::string_view codePoint) {
  if (characterLimit > 0 && Utf8::CodePointCount(text) >= static_cast<size_t>(characterLimit))
    return false;
  if (!Accepts(codePoint)) return false;
  text.insert(Utf8::OffsetOf(text, _caret), codePoint);
  ++_caret;
  return true;
}

// The index must lie before the end of the text; callers check this. Both ends are looked up so
// that all bytes of the code point go.
void InputField::EraseAt(size_t index) {
  const size_t from = Utf8::OffsetOf(text, index);
  const size_t to = Utf8::OffsetOf(text, index + 1);
  text.erase(from, to - from);
}

void InputField::ProcessKeyboard(const InputState& input) {
  if (!_focused) return;
  // Compared at the end, so a frame with many edits notifies once, and one whose edits cancel out
  // not at all.
  const std::string before = text;
  // Typed text goes in before the editing keys act, so Backspace in the same frame removes the
  // last character typed.
  Utf8::ForEachCodePoint(input.textInput, [&](std::string_view codePoint) { Insert(codePoint); });
  const auto pressed = [&](std::string_view key) { return input.keysPressed.contains(key); };
  // From caret 3 this removes code point 2 and leaves the caret at 2.
  if (pressed("backspace") && _caret > 0) EraseAt(--_caret);
  if (pressed("delete") && _caret < Utf8::CodePointCount(text)) EraseAt(_caret);
  if (pressed("left") && _caret > 0) --_caret;
  if (pressed("right") && _caret < Utf8::CodePointCount(text)) ++_caret;
  if (pressed("home")) _caret = 0;
  if (pressed("end")) _caret = Utf8::CodePointCount(text);
  if (text != before) onValueChanged.Invoke(text);
  // Comes after the change notification, so listeners hear of the final text before onEndEdit.
  if (pressed("return") || pressed("enter") || pressed("keypad enter")) DeactivateInputField();
}

void InputField::UpdateVisuals() {
  Selectable::UpdateVisuals();
  if (Text* shown = textComponent.Get()) {
    shown->text = text;
    // The caret mark goes only into the displayed copy; the field's own text never contains it.
    if (_focused) shown->text.insert(Utf8::OffsetOf(text, _caret), kCaret);
  }
  if (Graphic* hint = placeholder.Get(); hint && hint->enabled() != text.empty())
    hint->SetEnabled(text.empty());
}

}  // namespace engine
