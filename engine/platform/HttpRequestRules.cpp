/*
 * Checks a request against the rules for HTTP header lines and puts failures into words.
 * ProblemWith() stops at the first rule broken and returns its description, so an empty string
 * means that the request passed. The URL is not examined here. The functions keep no state and
 * change nothing in the request.
 */
#include "engine/platform/HttpRequestRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool IsTokenChar(char c) {
  // The cast matters: isalnum() is undefined for negative values, which bytes above 127 are where
  // char is signed.
  return std::isalnum(static_cast<unsigned char>(c)) ||
         std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsTokenChar);
}

bool SameName(std::string_view a, std::string_view b) {
  // Given both ends, equal() also compares lengths, so `Accept` does not match `Accept-Language`.
  // Case is ignored, as HTTP asks for header names.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

bool HasHeader(const HttpRequest& request, std::string_view name) {
  return std::any_of(request.headers.begin(), request.headers.end(),
                     [&](const HttpHeader& header) { return SameName(header.name, name); });
}

// A line break in a header would let the value write further headers of its own.
std::string ProblemWith(const HttpRequest& request) {
  if (!IsToken(request.method)) return "the method is not a valid HTTP token";
  for (const HttpHeader& header : request.headers) {
    // Comes before the value check, so the name quoted in the message below is known to be a plain
    // token.
    if (!IsToken(header.name)) return "a header name is empty or not a valid HTTP token";
    // The length is spelled out because the set contains a NUL, at which a plain literal would
    // end.
    if (header.value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
      return fmt::format("the value of header {} holds a line break", header.name);
    }
  }
  // Zero is refused as well as negative values; libcurl, for one, reads a total time-out of zero
  // as no limit.
  if (request.connectTimeout.count() <= 0 || request.totalTimeout.count() <= 0) {
    return "time-outs must be positive";
  }
  return {};
}

std::string_view Summary(HttpFailure failure) {
  switch (failure) {
    case HttpFailure::None:
      return "";
    case HttpFailure::BadRequest:
      return "bad request";
    case HttpFailure::BadUrl:
      return "bad URL";
    case HttpFailure::HostNotFound:
      return "host not found";
    case HttpFailure::CouldNotConnect:
      return "could not connect (refused or unreachable)";
    case HttpFailure::Timeout:
      return "timed out";
    case HttpFailure::UntrustedCertificate:
      return "untrusted certificate";
    case HttpFailure::TlsFailed:
      return "TLS handshake failed";
    case HttpFailure::Transport:
      return "transfer failed";
    case HttpFailure::TooLarge:
      return "response too large";
    case HttpFailure::Unavailable:
      return "no HTTP back end";
  }
  // Reached by a value outside the enum. With no default case, compilers can warn when a new
  // failure is missing above.
  return "failed";
}

}  // namespace engine
