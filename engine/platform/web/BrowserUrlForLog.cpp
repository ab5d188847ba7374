#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "engine/platform/UrlForLog.h"

namespace engine {
namespace {

// The browser's own URL parser; null when the text is not an http or https address.
EM_JS(char*, ParseUrlForLog, (const char* text), {
  try {
    const url = new URL(UTF8ToString(text));
    if (url.protocol != 'http:' && url.protocol != 'https:') return 0;
    const shown = url.protocol + '//' + url.host + url.pathname;
    const size = lengthBytesUTF8(shown) + 1;
    const copy = _malloc(size);
    stringToUTF8(shown, copy, size);
    return copy;
  } catch (e) {
    return 0;
  }
});

}  // namespace

std::string UrlForLog(const std::string& text) {
  std::unique_ptr<char, decltype(&std::free)> shown(ParseUrlForLog(text.c_str()), &std::free);
  return shown ? std::string(shown.get()) : "(malformed URL)";
}

}  // namespace engine
