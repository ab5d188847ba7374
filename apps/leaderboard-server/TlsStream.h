// One TLS connection as the HTTP library reads and writes it, on a non-blocking socket so that
// every wait has a deadline, and with a byte budget for each request: the header block is capped
// in bytes and lines, what follows it in bytes. Past a limit reads fail and the connection ends.
// Writes are held until the next read or `Flush`, so an answer's headers and body go out in one
// TLS record and one send instead of two.
#pragma once

#include "apps/leaderboard-server/ConnectionLimits.h"

#include <httplib.h>
#include <openssl/ssl.h>

#include <chrono>
#include <string>

namespace leaderboard_server {

using SteadyTime = std::chrono::steady_clock::time_point;

// Waits until `socket` has one of `events` (POLLIN, POLLOUT) or an error; false at `deadline`.
bool WaitForSocket(socket_t socket, short events, SteadyTime deadline);

// Runs the server side of the TLS handshake; false when it fails or is not done by `deadline`.
bool AcceptTls(SSL* ssl, socket_t socket, SteadyTime deadline);

class TlsStream : public httplib::Stream {
 public:
  TlsStream(socket_t socket, SSL* ssl, const ConnectionLimits& limits,
            std::chrono::microseconds readTimeout, std::chrono::microseconds writeTimeout);

  // Starts the deadline and the budget of the next request.
  void BeginRequest();
  // True once a limit was passed or a read or write failed: what is left of the stream cannot be
  // trusted.
  bool Broken() const { return _broken; }
  // Sends what the writes since the last flush held back; false when it could not.
  bool Flush() const;

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return _socket; }

 private:
  SteadyTime ReadDeadline() const;
  // Bytes the current request may still read; 0 once its budget is spent.
  size_t Allowance() const;
  void Count(const char* data, size_t size);
  // Sends `size` bytes whole, or fails at the write deadline.
  bool Send(const char* data, size_t size) const;

  socket_t _socket;
  SSL* _ssl;
  const ConnectionLimits& _limits;
  std::chrono::microseconds _readTimeout, _writeTimeout;
  SteadyTime _requestDeadline{};
  bool _inHeaders = true;
  size_t _headerBytes = 0, _headerLines = 0, _bodyBytes = 0;
  unsigned _lastFour = 0;  // the last four header bytes, to find the blank line
  // Written but not yet sent; flushed from const waits too, since a wait for the client's next
  // bytes must not hold back what it waits for (a "100 Continue").
  mutable std::string _unsent;
  mutable bool _broken = false;
};

}  // namespace leaderboard_server
