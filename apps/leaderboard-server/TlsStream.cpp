/*
 * Runs the handshake, reads and writes in one pattern: try the OpenSSL call, turn its refusal into
 * a poll event, wait for that until a deadline, try again. A read first sends the held writes,
 * takes at most what `Allowance` grants and passes the bytes to `Count`, which moves the request
 * from the header budget to the body's. `BeginRequest` must come before each further request, or
 * the old counts and deadline carry on. Nothing clears `_broken`, so after one failure no more is
 * read or sent.
 */
#include "apps/leaderboard-server/TlsStream.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace leaderboard_server {
namespace {

using Clock = std::chrono::steady_clock;

// Writes are held back up to this many bytes; larger answers go out as they are written.
constexpr size_t kHeldWriteBytes = 16 * 1024;

constexpr unsigned kBlankLine = ('\r' << 24) | ('\n' << 16) | ('\r' << 8) | '\n';

// The SSL call's wish as poll events; 0 when it failed for good.
short WantedEvents(SSL* ssl, int result) {
  // A TLS write may have to read first, and the reverse, so callers wait for the event OpenSSL
  // names, not for their own direction.
  switch (SSL_get_error(ssl, result)) {
    case SSL_ERROR_WANT_READ:
      return POLLIN;
    case SSL_ERROR_WANT_WRITE:
      return POLLOUT;
    default:
      return 0;
  }
}

void NumericAddress(const sockaddr_storage& address, socklen_t length, std::string& ip, int& port) {
  char host[NI_MAXHOST] = "", service[NI_MAXSERV] = "";
  if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host, sizeof host, service,
                  sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
    ip = host;
    port = std::atoi(service);
  }
}

}  // namespace

bool WaitForSocket(socket_t socket, short events, SteadyTime deadline) {
  for (;;) {
    // Rounded up, so 0.4 ms left polls for 1 ms instead of counting as expired; worked out anew
    // each turn, so interrupted polls do not lengthen the wait.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd ready{socket, events, 0};
    const int result =
        poll(&ready, 1, static_cast<int>(std::min<long long>(left.count(), INT_MAX)));
    if (result > 0) return true;  // an error or a hang-up too: the next call reports it
    if (result < 0 && errno != EINTR) return false;
  }
}

bool AcceptTls(SSL* ssl, socket_t socket, SteadyTime deadline) {
  for (;;) {
    const int result = SSL_accept(ssl);
    if (result == 1) return true;
    const short events = WantedEvents(ssl, result);
    if (events == 0 || !WaitForSocket(socket, events, deadline)) return false;
  }
}

TlsStream::TlsStream(socket_t socket, SSL* ssl, const ConnectionLimits& limits,
                     std::chrono::microseconds readTimeout, std::chrono::microseconds writeTimeout)
    : _socket(socket),
      _ssl(ssl),
      _limits(limits),
      _readTimeout(readTimeout),
      _writeTimeout(writeTimeout) {
  BeginRequest();
}

void TlsStream::BeginRequest() {
  _requestDeadline = Clock::now() + _limits.requestDeadline;
  _inHeaders = true;
  _headerBytes = _headerLines = _bodyBytes = 0;
  _lastFour = 0;
}

SteadyTime TlsStream::ReadDeadline() const {
  // Each wait renews the read timeout but not the request's deadline: with 3 s left and a 5 s
  // timeout it ends after 3 s, so trickling bytes cannot stretch a request.
  return std::min(_requestDeadline, Clock::now() + _readTimeout);
}

size_t TlsStream::Allowance() const {
  if (_inHeaders) {
    return _headerLines < _limits.maxHeaderLines && _headerBytes < _limits.maxHeaderBytes
               ? _limits.maxHeaderBytes - _headerBytes
               : 0;
  }
  // The read that ends the headers can bring more body than the limit allows; without the inner
  // min the unsigned subtraction would wrap to a huge allowance.
  return _limits.maxBodyWireBytes - std::min(_bodyBytes, _limits.maxBodyWireBytes);
}

void TlsStream::Count(const char* data, size_t size) {
  if (!_inHeaders) {
    _bodyBytes += size;
    return;
  }
  for (size_t i = 0; i < size && _inHeaders; ++i) {
    ++_headerBytes;
    _lastFour = (_lastFour << 8) | static_cast<unsigned char>(data[i]);
    if (data[i] == '\n') ++_headerLines;
    if (_lastFour == kBlankLine) {
      _inHeaders = false;
      // When a 100-byte read has its blank line end at index 59, 60 bytes were header and 100 - 59
      // - 1 = 40 are body.
      _bodyBytes = size - i - 1;
    }
  }
}

bool TlsStream::is_readable() const {
  // Bytes OpenSSL has already decrypted no longer show on the socket, so poll alone could wait for
  // data that is here.
  return Flush() && (SSL_pending(_ssl) > 0 || WaitForSocket(_socket, POLLIN, ReadDeadline()));
}

bool TlsStream::is_writable() const {
  return WaitForSocket(_socket, POLLOUT, Clock::now() + _writeTimeout);
}

ssize_t TlsStream::read(char* ptr, size_t size) {
  const size_t allowed = std::min({size, Allowance(), static_cast<size_t>(INT_MAX)});
  if (!Flush() || allowed == 0) {
    _broken = true;
    return -1;
  }
  for (;;) {
    const int result = SSL_read(_ssl, ptr, static_cast<int>(allowed));
    if (result > 0) {
      Count(ptr, static_cast<size_t>(result));
      return result;
    }
    // The peer closed TLS in order: the end of input, so `_broken` stays unset.
    if (SSL_get_error(_ssl, result) == SSL_ERROR_ZERO_RETURN) return 0;
    const short events = WantedEvents(_ssl, result);
    if (events == 0 || !WaitForSocket(_socket, events, ReadDeadline())) {
      _broken = true;
      return -1;
    }
  }
}

ssize_t TlsStream::write(const char* ptr, size_t size) {
  // Held bytes are reported as written, so a failure to send them shows only at a later flush.
  // With 200 held, 16,184 more still fit; a larger write sends the held ones first to keep the
  // order.
  if (_unsent.size() + size <= kHeldWriteBytes) {
    _unsent.append(ptr, size);
    return static_cast<ssize_t>(size);
  }
  if (!Flush() || !Send(ptr, size)) return -1;
  return static_cast<ssize_t>(size);
}

bool TlsStream::Flush() const {
  if (_broken) return false;
  if (!_unsent.empty() && !Send(_unsent.data(), _unsent.size())) return false;
  _unsent.clear();
  return true;
}

bool TlsStream::Send(const char* data, size_t size) const {
  const SteadyTime deadline = Clock::now() + _writeTimeout;
  while (size > 0) {
    const int result = SSL_write(_ssl, data, static_cast<int>(std::min(size, size_t{INT_MAX})));
    if (result > 0) {
      data += result;
      size -= static_cast<size_t>(result);
      continue;
    }
    // `data` and `size` are unchanged here, since OpenSSL expects a write it could not finish to
    // be repeated with the same arguments.
    const short events = WantedEvents(_ssl, result);
    if (events == 0 || !WaitForSocket(_socket, events, deadline)) {
      _broken = true;
      return false;
    }
  }
  return true;
}

void TlsStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (getpeername(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    NumericAddress(address, length, ip, port);
  }
}

void TlsStream::get_local_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    NumericAddress(address, length, ip, port);
  }
}

}  // namespace leaderboard_server
