// Connections to a test server for clients the HTTP library cannot play: one that trickles bytes,
// or that sends its headers and waits before the body.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>

namespace leaderboard_server::testing {

// The first flight of a TLS client, as a real client sends it.
inline std::string ClientHello() {
  SSL_CTX* context = SSL_CTX_new(TLS_client_method());
  SSL* ssl = SSL_new(context);
  BIO* in = BIO_new(BIO_s_mem());
  BIO* out = BIO_new(BIO_s_mem());
  SSL_set_bio(ssl, in, out);
  SSL_connect(ssl);  // wants the server's answer; the hello is written by then
  char* data = nullptr;
  const long size = BIO_get_mem_data(out, &data);
  std::string hello(data, static_cast<size_t>(size));
  SSL_free(ssl);
  SSL_CTX_free(context);
  return hello;
}

class TcpConnection {
 public:
  explicit TcpConnection(int port) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    _connected = connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~TcpConnection() { close(_socket); }
  TcpConnection(const TcpConnection&) = delete;
  TcpConnection& operator=(const TcpConnection&) = delete;

  bool Connected() const { return _connected; }
  int Socket() const { return _socket; }
  bool Send(std::string_view bytes) {
    return ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(bytes.size());
  }
  // True when the server ended the connection within `timeout`.
  bool EndedWithin(std::chrono::milliseconds timeout) {
    pollfd ready{_socket, POLLIN, 0};
    char byte = 0;
    return poll(&ready, 1, static_cast<int>(timeout.count())) == 1 &&
           recv(_socket, &byte, 1, MSG_DONTWAIT) <= 0;
  }

 private:
  int _socket;
  bool _connected = false;
};

// TLS over a TcpConnection; the certificate is not checked, the test knows its server.
class TlsConnection {
 public:
  explicit TlsConnection(int port)
      : _tcp(port), _context(SSL_CTX_new(TLS_client_method())), _ssl(SSL_new(_context)) {
    SSL_set_fd(_ssl, _tcp.Socket());
    _established = _tcp.Connected() && SSL_connect(_ssl) == 1;
  }
  ~TlsConnection() {
    SSL_free(_ssl);
    SSL_CTX_free(_context);
  }
  TlsConnection(const TlsConnection&) = delete;
  TlsConnection& operator=(const TlsConnection&) = delete;

  bool Established() const { return _established; }
  bool Send(std::string_view bytes) {
    return SSL_write(_ssl, bytes.data(), static_cast<int>(bytes.size())) ==
           static_cast<int>(bytes.size());
  }
  // What the server sends within `timeout`, up to the end of the connection.
  std::string Receive(std::chrono::milliseconds timeout) {
    std::string received;
    const auto end = std::chrono::steady_clock::now() + timeout;
    char buffer[4096];
    for (;;) {
      if (SSL_pending(_ssl) == 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        pollfd ready{_tcp.Socket(), POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) != 1) break;
      }
      const int n = SSL_read(_ssl, buffer, sizeof buffer);
      if (n <= 0) break;
      received.append(buffer, static_cast<size_t>(n));
    }
    return received;
  }

 private:
  TcpConnection _tcp;
  SSL_CTX* _context;
  SSL* _ssl;
  bool _established = false;
};

}  // namespace leaderboard_server::testing
