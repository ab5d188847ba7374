/*
 * Takes an address apart with libcurl's URL parser and joins only chosen parts back together for
 * the log.
 */
#include "engine/platform/UrlForLog.h"

#include <curl/curl.h>

namespace engine {
namespace {

// Empty when curl reports no such part, so a port the text leaves out adds no colon either.
std::string UrlPart(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
  std::string copy = text;
  curl_free(text);
  return copy;
}

}  // namespace

std::string UrlForLog(const std::string& text) {
  CURLU* url = curl_url();
  std::string shown = "(malformed URL)";
  if (url && curl_url_set(url, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
    std::string port = UrlPart(url, CURLUPART_PORT);
    shown = UrlPart(url, CURLUPART_SCHEME) + "://" + UrlPart(url, CURLUPART_HOST) +
            (port.empty() ? "" : ":" + port) + UrlPart(url, CURLUPART_PATH);
  }
  curl_url_cleanup(url);
  return shown;
}

}  // namespace engine
