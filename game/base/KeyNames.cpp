/*
 * Replaces key fields in a text with the names of the keys bound now. For each field present,
 * FillKeys reads the bound key and gives Fill two spellings: the display name for the very start
 * of the text and the InSentence form for elsewhere.
 */
#include "game/base/KeyNames.h"

#include <array>
#include <utility>

#include "game/base/KeyBindings.h"

namespace key_names {

namespace {

constexpr std::array<std::pair<std::string_view, KeyAction>, 4> kKeyFields = {{
    {"{KeyUp}", KeyAction::Up},
    {"{KeyDown}", KeyAction::Down},
    {"{KeyJump}", KeyAction::Jump},
    {"{KeySpeedUp}", KeyAction::SpeedUp},
}};

}  // namespace

std::string InSentence(std::string_view key) {
  std::string name = KeyBindings::DisplayName(key);
  // Capital Cyrillic letters are two bytes, D0 90..AF; their small ones D0 B0..BF and D1 80..8F.
  if (name.size() >= 2 && static_cast<unsigned char>(name[0]) == 0xD0) {
    const auto second = static_cast<unsigned char>(name[1]);
    // In this half the lead byte stays the same: П, D0 9F, becomes п, D0 BF.
    if (second >= 0x90 && second <= 0x9F) name[1] = static_cast<char>(second + 0x20);
    // In this half the small letter has another lead byte, so both bytes change: Р, D0 A0, becomes
    // р, D1 80.
    if (second >= 0xA0 && second <= 0xAF) {
      name[0] = static_cast<char>(0xD1);
      name[1] = static_cast<char>(second - 0x20);
    }
  }
  return name;
}

void Fill(std::string& text, std::string_view field, const std::string& value,
          const std::string& atStart) {
  for (size_t at = text.find(field); at != std::string::npos; at = text.find(field, at)) {
    // Only position 0 counts as a start; a field after a full stop gets the other spelling.
    const std::string& shown = at == 0 ? atStart : value;
    text.replace(at, field.size(), shown);
    // Searching on from behind the inserted text keeps a value that contains the field from
    // looping for ever.
    at += shown.size();
  }
}

std::string FillKeys(std::string text) {
  for (const auto& [field, action] : kKeyFields) {
    if (text.find(field) == std::string::npos) continue;
    const std::string key = KeyBindings::KeyOf(action);
    Fill(text, field, InSentence(key), KeyBindings::DisplayName(key));
  }
  return text;
}

}  // namespace key_names
