// The HTTP side of the server: routes and answers by the HTTP library, one whole request at a time.
// The front end reads a request's bytes first and hands them over here; what comes back is the
// answer's bytes, so the answers are the library's own, byte for byte, whoever carries them.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace leaderboard_server {

// The client's end of a connection, as the routes see it in `Request::remote_addr`.
struct PeerAddress {
  std::string ip;
  int port = 0;
};

// One request's bytes, read whole by the front end, or only their first part when `cutShort` (a
// limit was passed, or the body is not wanted): reads past their end fail.
struct BufferedRequest {
  std::string_view bytes;
  bool cutShort = false;
  bool last = false;          // the connection's last request
  bool continueSent = false;  // the front end has already answered "Expect: 100-continue"
};

struct HttpAnswer {
  std::string bytes;
  // The connection ends after it: asked by the client or an answer, or its request was cut short.
  bool endsConnection = false;
};

class HttpAnswers : public httplib::Server {
 public:
  HttpAnswer Answer(const BufferedRequest& request, const PeerAddress& peer);

  // How long a kept-alive connection may wait for its next request, as its answers announce.
  std::chrono::seconds KeepAliveTimeout() const {
    return std::chrono::seconds(keep_alive_timeout_sec_);
  }
  size_t RequestsPerConnection() const { return keep_alive_max_count_; }
  // The longest wait for a client's next bytes inside a request, and for a write to go out.
  std::chrono::microseconds ReadTimeout() const {
    return std::chrono::seconds(read_timeout_sec_) + std::chrono::microseconds(read_timeout_usec_);
  }
  std::chrono::microseconds WriteTimeout() const {
    return std::chrono::seconds(write_timeout_sec_) +
           std::chrono::microseconds(write_timeout_usec_);
  }
};

// Ends the connection after this answer: for a refusal sent before the request's body was read,
// whose bytes would otherwise be taken for the next request.
void CloseAfterAnswer(httplib::Response& response);

}  // namespace leaderboard_server
