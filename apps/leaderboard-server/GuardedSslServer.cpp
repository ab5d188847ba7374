#include "apps/leaderboard-server/GuardedSslServer.h"

#include "apps/leaderboard-server/TlsStream.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace leaderboard_server {
namespace {

using Clock = std::chrono::steady_clock;

// A burst of players finishing a run at once must not overflow the accept queue (the library
// listens with 5); the kernel caps this at net.core.somaxconn.
constexpr int kListenBacklog = 4096;
// Names this server's sessions in its cache, so a session is resumed only where it was made.
constexpr unsigned char kSessionContext[] = "vorn-leaderboard";
// How often an idle kept-alive connection looks whether the server is stopping.
constexpr std::chrono::milliseconds kIdleCheck{100};

// Whether the connection's last answer asked to close it; lives in the SSL object's ex data.
struct ConnectionState {
  bool closeAfterAnswer = false;
};

int StateIndex() {
  static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
  return index;
}

std::chrono::microseconds Duration(time_t seconds, time_t microseconds) {
  return std::chrono::seconds(seconds) + std::chrono::microseconds(microseconds);
}

}  // namespace

GuardedSslServer::GuardedSslServer(const char* certificatePath, const char* keyPath,
                                   ConnectionLimits limits)
    : httplib::SSLServer(certificatePath, keyPath), _limits(limits) {
  // A client that comes back resumes its session (a ticket, or an id in the server's cache) and
  // skips the key exchange and certificate of a full handshake.
  if (SSL_CTX* context = ssl_context()) {
    SSL_CTX_set_session_cache_mode(context, SSL_SESS_CACHE_SERVER);
    SSL_CTX_set_session_id_context(context, kSessionContext, sizeof kSessionContext - 1);
    SSL_CTX_clear_options(context, SSL_OP_NO_TICKET);
  }
}

int GuardedSslServer::Bind(const std::string& address, int port) {
  int bound = -1;
  if (port == 0) {
    bound = bind_to_any_port(address);
  } else if (bind_to_port(address, port)) {
    bound = port;
  }
  // Listening again on a listening socket only changes its backlog.
  if (bound > 0 && ::listen(svr_sock_, kListenBacklog) != 0) bound = -1;
  return bound;
}

bool GuardedSslServer::process_and_close_socket(socket_t socket) {
  fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
  bool served = false;
  if (SSL* ssl = SSL_new(ssl_context())) {
    ConnectionState state;
    SSL_set_ex_data(ssl, StateIndex(), &state);
    if (SSL_set_fd(ssl, socket) == 1 &&
        AcceptTls(ssl, socket, Clock::now() + _limits.handshakeDeadline)) {
      Serve(ssl, socket);
      SSL_shutdown(ssl);
      served = true;
    }
    SSL_free(ssl);
  }
  ::shutdown(socket, SHUT_RDWR);
  ::close(socket);
  return served;
}

void GuardedSslServer::Serve(SSL* ssl, socket_t socket) {
  const auto* state = static_cast<const ConnectionState*>(SSL_get_ex_data(ssl, StateIndex()));
  TlsStream stream(socket, ssl, _limits, Duration(read_timeout_sec_, read_timeout_usec_),
                   Duration(write_timeout_sec_, write_timeout_usec_));
  const auto keepAlive = std::chrono::seconds(keep_alive_timeout_sec_);
  for (size_t left = keep_alive_max_count_; left > 0; --left) {
    // Waits for the next request in short steps, so a stopping server need not wait out the idle.
    const SteadyTime idleEnd = Clock::now() + keepAlive;
    bool ready = SSL_pending(ssl) > 0;
    while (!ready && svr_sock_ != INVALID_SOCKET && Clock::now() < idleEnd) {
      ready = WaitForSocket(socket, POLLIN, std::min(idleEnd, Clock::now() + kIdleCheck));
    }
    if (!ready || svr_sock_ == INVALID_SOCKET) return;

    stream.BeginRequest();
    bool clientClosed = false;
    const bool answered = process_request(stream, left == 1, clientClosed,
                                          [ssl](httplib::Request& request) { request.ssl = ssl; });
    if (!stream.Flush() || !answered || clientClosed || state->closeAfterAnswer) return;
  }
}

void CloseAfterAnswer(const httplib::Request& request, httplib::Response& response) {
  response.set_header("Connection", "close");
  if (request.ssl == nullptr) return;
  if (auto* state = static_cast<ConnectionState*>(SSL_get_ex_data(request.ssl, StateIndex()))) {
    state->closeAfterAnswer = true;
  }
}

}  // namespace leaderboard_server
