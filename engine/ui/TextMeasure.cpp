/*
 * Sizes text through one shared, replaceable function, or by an estimate while none is installed.
 */
#include "engine/ui/TextMeasure.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace engine {
namespace {

constexpr float kEstimatedAdvanceEm = 0.5f;
constexpr float kLineHeightEm = 1.2f;

TextMeasureFunction& Installed() {
  // Built on first use, so it is ready even for a call made during static initialisation.
  static TextMeasureFunction measure;
  return measure;
}

}  // namespace

void SetTextMeasure(TextMeasureFunction measure) {
  Installed() = std::move(measure);
}

Vec2 MeasureText(std::string_view text, float fontSize, std::string_view font) {
  const TextMeasureFunction& measure = Installed();
  return measure ? measure(text, fontSize, font) : EstimateTextSize(text, fontSize);
}

Vec2 EstimateTextSize(std::string_view text, float fontSize) {
  // Without this, empty text would count as one line and get its height.
  if (text.empty()) return {0, 0};
  size_t widest = 0, lines = 1;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
    widest = std::max(widest, Utf8::CodePointCount(text.substr(start, end - start)));
    ++lines;
  }
  // The last line has no newline to end it. "ab", newline, "abcd" at size 10 gives 20 by 24.
  widest = std::max(widest, Utf8::CodePointCount(text.substr(start)));
  return {static_cast<float>(widest) * kEstimatedAdvanceEm * fontSize,
          static_cast<float>(lines) * kLineHeightEm * fontSize};
}

}  // namespace engine
