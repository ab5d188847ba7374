// One HTTP exchange as game code sees it: the request it sends and what comes back.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct HttpHeader {
  std::string name;
  std::string value;
};

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  // Sent in this order, after the client's own Host and Accept lines.
  std::vector<HttpHeader> headers;
  // Raw bytes; sent as they are, with no Content-Type unless a header names one.
  std::string body;
  // Certificates to trust instead of the system's; the server must chain to one of them.
  std::optional<std::filesystem::path> caFile;
  std::chrono::milliseconds connectTimeout{10'000};
  std::chrono::milliseconds totalTimeout{30'000};
  // A longer response body fails the request (TooLarge) as soon as it goes past this.
  std::size_t maxResponseBytes = std::size_t{1} << 20;
};

// Why no response arrived.
enum class HttpFailure {
  None,
  BadRequest,  // a method, header or time-out the client refuses to send
  BadUrl,      // malformed, or not http/https
  HostNotFound,
  CouldNotConnect,  // refused or unreachable
  Timeout,
  UntrustedCertificate,
  TlsFailed,
  Transport,    // the connection broke during the exchange
  TooLarge,     // the response body went past the request's maxResponseBytes
  Unavailable,  // no HTTP back end in this build
};

struct HttpResponse {
  // The status line's code, 0 when no response arrived. A redirect is reported, not followed.
  int status = 0;
  std::string body;
  // Where a redirect points (its Location header, made absolute); empty when none was given.
  std::string location;
  HttpFailure failure = HttpFailure::None;
  // What went wrong, for the log; empty when a response arrived.
  std::string error;

  bool Arrived() const { return failure == HttpFailure::None; }
};

// Runs on the main thread, inside Http::Poll().
using HttpCallback = std::function<void(const HttpResponse&)>;

}  // namespace engine
