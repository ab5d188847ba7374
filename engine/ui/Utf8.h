// The few UTF-8 operations text editing needs: counting, cutting and stepping over code points.
// Offsets are byte offsets that always fall on a code point boundary.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::Utf8 {

size_t CodePointCount(std::string_view text);
// The byte offset of code point `index` (the end of the text past the last one).
size_t OffsetOf(std::string_view text, size_t index);
// The code points of `text` one by one, as sub-views.
template <typename Fn>
void ForEachCodePoint(std::string_view text, Fn&& fn);
// The length in bytes of the sequence starting with `lead` (1 for a stray continuation byte).
size_t SequenceLength(unsigned char lead);

template <typename Fn>
void ForEachCodePoint(std::string_view text, Fn&& fn) {
  for (size_t i = 0; i < text.size();) {
    const size_t length =
        std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    fn(text.substr(i, length));
    i += length;
  }
}

}  // namespace engine::Utf8
