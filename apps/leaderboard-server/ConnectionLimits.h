// What one client connection may cost the server: time for its handshake and for each request,
// and the bytes a request may bring before it is refused.
#pragma once

#include <chrono>
#include <cstddef>

namespace leaderboard_server {

struct ConnectionLimits {
  std::chrono::milliseconds handshakeDeadline{10'000};
  // From a request's first byte to its last; a client trickling bytes is cut off here.
  std::chrono::milliseconds requestDeadline{10'000};
  // The request line and every header line with their line ends.
  size_t maxHeaderBytes = 8 * 1024;
  size_t maxHeaderLines = 64;
  // Bytes on the wire after the headers: a 16 KB body and its chunk framing fit well inside.
  size_t maxBodyWireBytes = 64 * 1024;
};

}  // namespace leaderboard_server
