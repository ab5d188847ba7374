// One kept-alive HTTPS connection of the load generator, on an event loop: it sends each of its
// requests when due (never before, and at once when late) and times it from then, so a server
// that falls behind shows in the figures and the generator's own lateness shows beside them.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace leaderboard_load {

using Clock = std::chrono::steady_clock;

struct Sample {
  double milliseconds;  // from when the request fell due to its whole answer
  // From when it fell due, and its connection was free, to when the generator began sending it.
  double lateMilliseconds;
  bool upload;
  bool ok;
};

// What the connection sends next, and when; nothing once its share is done.
struct Due {
  Clock::time_point at;
  boost::beast::http::request<boost::beast::http::string_body> request;
  unsigned expectedStatus;
  bool upload;
  bool timed;  // counted in the figures
};
using NextRequest = std::function<std::optional<Due>()>;

class LoadConnection : public std::enable_shared_from_this<LoadConnection> {
 public:
  LoadConnection(boost::asio::io_context& loop, boost::asio::ssl::context& tls, std::string host,
                 std::string port);

  // Connects and sends what `next` gives until it gives nothing, then calls `done`.
  void Run(NextRequest next, std::function<void()> done);
  const std::vector<Sample>& Samples() const { return _samples; }
  // Requests outside the figures (the fill, the first ask) that failed.
  size_t UntimedFailures() const { return _untimedFailures; }

 private:
  void Connect();
  void SendNext();
  void Begin();
  void Send();
  void OnAnswer(const boost::system::error_code& error);
  void Finish();

  boost::asio::io_context& _loop;
  boost::asio::ssl::context& _tls;
  std::string _host, _port;
  std::optional<boost::asio::ssl::stream<boost::asio::ip::tcp::socket>> _stream;
  bool _connected = false;
  boost::asio::steady_timer _timer;
  boost::beast::flat_buffer _buffer;
  boost::beast::http::response<boost::beast::http::string_body> _answer;
  std::optional<Due> _due;
  Clock::time_point _freeAt;  // when the last answer came
  Clock::time_point _sentAt;
  NextRequest _next;
  std::function<void()> _done;
  std::vector<Sample> _samples;
  size_t _untimedFailures = 0;
};

}  // namespace leaderboard_load
