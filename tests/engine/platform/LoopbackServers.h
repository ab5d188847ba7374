// Servers on 127.0.0.1 for the HTTP client's tests: cpp-httplib ones for ordinary exchanges, a raw
// socket one that keeps the request exactly as it came over the wire, and a port nobody listens on.
#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace engine::test {

// Runs an httplib server (plain or TLS) on a free loopback port until destroyed.
class RunningServer {
 public:
  explicit RunningServer(httplib::Server& server) : _server(server) {
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("cannot bind a loopback port");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    for (int wait = 0; wait < 500 && !_server.is_running(); ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  ~RunningServer() {
    _server.stop();
    _thread.join();
  }
  RunningServer(const RunningServer&) = delete;
  RunningServer& operator=(const RunningServer&) = delete;

  int Port() const { return _port; }

 private:
  httplib::Server& _server;
  int _port = 0;
  std::thread _thread;
};

// Accepts one connection, keeps the raw request bytes and answers with a fixed response.
class RawHttpServer {
 public:
  explicit RawHttpServer(std::string response) : _response(std::move(response)) {
    _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(_listener, 1) != 0 ||
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw std::runtime_error("cannot listen on loopback");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Serve(); });
  }
  ~RawHttpServer() {
    ::shutdown(_listener, SHUT_RDWR);
    _thread.join();
    ::close(_listener);
  }
  RawHttpServer(const RawHttpServer&) = delete;
  RawHttpServer& operator=(const RawHttpServer&) = delete;

  int Port() const { return _port; }
  // The request as received; empty when none came within the wait.
  std::string Received() {
    if (_received.wait_for(std::chrono::seconds(10)) != std::future_status::ready) return {};
    return _received.get();
  }

 private:
  void Serve() {
    int connection = ::accept(_listener, nullptr, nullptr);
    if (connection < 0) return _request.set_value({});
    std::string request;
    char buffer[4096];
    while (!Complete(request)) {
      ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<size_t>(got));
    }
    ::send(connection, _response.data(), _response.size(), MSG_NOSIGNAL);
    ::close(connection);
    _request.set_value(request);
  }

  static bool Complete(const std::string& request) {
    size_t end = request.find("\r\n\r\n");
    if (end == std::string::npos) return false;
    size_t length = 0;
    if (size_t at = request.find("Content-Length: "); at != std::string::npos && at < end) {
      length = std::stoul(request.substr(at + 16));
    }
    return request.size() >= end + 4 + length;
  }

  std::string _response;
  int _listener = -1;
  int _port = 0;
  std::promise<std::string> _request;
  std::future<std::string> _received = _request.get_future();
  std::thread _thread;
};

// A loopback port with nothing listening: connections to it are refused.
inline int ClosedPort() {
  int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(probe, reinterpret_cast<sockaddr*>(&address), length);
  ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(probe);
  return ntohs(address.sin_port);
}

}  // namespace engine::test
