// The HTTPS server with the limits the library leaves open: each connection on its own worker
// with deadlines on the TLS handshake and on every request, a byte budget for each request, a
// listen backlog sized for bursts, and connections that end after an answer that left the body
// unread.
#pragma once

#include "apps/leaderboard-server/ConnectionLimits.h"

#include <httplib.h>

#include <string>

namespace leaderboard_server {

class GuardedSslServer : public httplib::SSLServer {
 public:
  GuardedSslServer(const char* certificatePath, const char* keyPath, ConnectionLimits limits);

  // Binds `address` on `port` (0 picks a free one) and listens; the bound port, or -1.
  int Bind(const std::string& address, int port);

 private:
  bool process_and_close_socket(socket_t socket) override;
  // Answers requests on an established connection until it closes, idles out or breaks a limit.
  void Serve(SSL* ssl, socket_t socket);

  ConnectionLimits _limits;
};

// Ends the connection after this answer: for a refusal sent before the request's body was read,
// whose bytes would otherwise be taken for the next request.
void CloseAfterAnswer(const httplib::Request& request, httplib::Response& response);

}  // namespace leaderboard_server
