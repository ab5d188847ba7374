#include "bench/load/IdleConnections.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/post.hpp>

#include <array>

namespace leaderboard_load {
namespace {

namespace asio = boost::asio;
using boost::system::error_code;

}  // namespace

struct IdleConnections::Idle : std::enable_shared_from_this<Idle> {
  Idle(asio::io_context& loop, asio::ip::tcp::resolver::results_type endpoints,
       std::atomic<int>& open)
      : socket(loop), endpoints(std::move(endpoints)), open(open) {}

  void Connect() {
    if (closing) return;
    socket = asio::ip::tcp::socket(socket.get_executor());
    asio::async_connect(socket, endpoints,
                        [self = shared_from_this()](const error_code& error, const auto&) {
                          if (error) return self->Connect();
                          ++self->open;
                          self->WaitForEnd();
                        });
  }

  // Reads nothing until the server ends the connection, then opens another.
  void WaitForEnd() {
    socket.async_read_some(asio::buffer(byte),
                           [self = shared_from_this()](const error_code& error, size_t) {
                             if (!error) return self->WaitForEnd();
                             --self->open;
                             self->Connect();
                           });
  }

  asio::ip::tcp::socket socket;
  asio::ip::tcp::resolver::results_type endpoints;
  std::atomic<int>& open;
  std::array<char, 1> byte{};
  bool closing = false;
};

IdleConnections::IdleConnections(const std::vector<asio::io_context*>& loops,
                                 const std::string& host, const std::string& port, int count) {
  const auto endpoints = asio::ip::tcp::resolver(*loops.front()).resolve(host, port);
  for (int i = 0; i < count; ++i) {
    auto idle = std::make_shared<Idle>(*loops[i % loops.size()], endpoints, _open);
    asio::post(idle->socket.get_executor(), [idle] { idle->Connect(); });
    _idle.push_back(std::move(idle));
  }
}

void IdleConnections::Close() {
  for (const auto& idle : _idle) {
    asio::post(idle->socket.get_executor(), [idle] {
      idle->closing = true;
      error_code ignored;
      idle->socket.close(ignored);
    });
  }
}

}  // namespace leaderboard_load
