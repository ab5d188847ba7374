/*
 * Steps through text by lead byte alone; the continuation bytes are not checked.
 */
#include "engine/ui/Utf8.h"

#include <algorithm>

namespace engine::Utf8 {

size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

size_t CodePointCount(std::string_view text) {
  size_t count = 0;
  ForEachCodePoint(text, [&](std::string_view) { ++count; });
  return count;
}

// For a one-byte character followed by a two-byte one, index 1 gives offset 1 and index 2 gives 3.
// A sequence cut short ends at the text's end.
size_t OffsetOf(std::string_view text, size_t index) {
  size_t offset = 0;
  for (size_t i = 0; i < index && offset < text.size(); ++i)
    offset +=
        std::min(SequenceLength(static_cast<unsigned char>(text[offset])), text.size() - offset);
  return offset;
}

}  // namespace engine::Utf8
