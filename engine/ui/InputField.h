// A one-line text entry. Selecting it (a pointer down on it) gives it the keyboard: typed text
// goes in at the caret, within the character limit and what the content type accepts; Backspace
// and Delete remove, Left/Right/Home/End move the caret, Enter (or losing the selection) ends the
// edit and calls onEndEdit. Every change of the text calls onValueChanged.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;
class Text;
struct InputState;

enum class InputContentType { Standard, EmailAddress };

class InputField : public Selectable {
 public:
  // The text; write it through SetText so that the limit holds and listeners hear of it.
  std::string text;
  Ref<Text> textComponent;   // shows the text
  Ref<Graphic> placeholder;  // shown while the text is empty
  int characterLimit = 0;    // in code points; 0 for none
  InputContentType contentType = InputContentType::Standard;
  UIEvent<std::string> onValueChanged;
  UIEvent<std::string> onEndEdit;

  void SetText(std::string_view value);
  void SetTextWithoutNotify(std::string_view value);
  bool isFocused() const { return _focused; }
  // In code points, 0 before the first.
  size_t caretPosition() const { return _caret; }

  void ActivateInputField();
  void DeactivateInputField();

  void OnSelect() override { ActivateInputField(); }
  void OnDeselect() override { DeactivateInputField(); }
  void OnDisable() override;
  void UpdateVisuals() override;

  // The keyboard of this frame while focused; called by the event system.
  void ProcessKeyboard(const InputState& input);

 private:
  void Set(std::string_view value, bool notify);
  // Inserts one typed code point at the caret unless the limit or the content type refuses it.
  bool Insert(std::string_view codePoint);
  bool Accepts(std::string_view codePoint) const;
  void EraseAt(size_t index);

  bool _focused = false;
  size_t _caret = 0;
};

}  // namespace engine
