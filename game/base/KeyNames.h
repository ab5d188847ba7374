// The keys the player has bound, written into a text: "{KeyJump}" (also "{KeyUp}", "{KeyDown}",
// "{KeySpeedUp}") becomes the key's name, capitalised only where it starts the text.
#pragma once

#include <string>
#include <string_view>

namespace key_names {

// A key as a sentence names it after its first word: "пробел", "левый Shift", "W".
std::string InSentence(std::string_view key);
// Every `field` in `text` replaced by `value`, or by `atStart` where it opens the text.
void Fill(std::string& text, std::string_view field, const std::string& value,
          const std::string& atStart);
// Every key field in `text` filled with the bound key.
std::string FillKeys(std::string text);

}  // namespace key_names
