// One client's TLS connection, served on its event loop: the handshake, then each request read
// whole (see RequestFrame), answered by a worker and sent back, until the client leaves, a limit
// or deadline ends it, or the server stops. Waiting costs it no thread, only a timer.
#pragma once

#include "apps/leaderboard-server/ConnectionLimits.h"
#include "apps/leaderboard-server/HttpAnswers.h"
#include "apps/leaderboard-server/RequestFrame.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>

#include <array>
#include <atomic>
#include <list>
#include <memory>
#include <string>

namespace leaderboard_server {

// What every connection shares; it outlives them all.
struct ConnectionServices {
  boost::asio::ssl::context& tls;
  const ConnectionLimits& limits;
  HttpAnswers& answers;
  const AnsweredBeforeBody& answeredBeforeBody;
  boost::asio::thread_pool& workers;
  // Reads (GET, HEAD) are answered on the connection's loop, sparing them two thread switches,
  // when the store answers them without waiting (from memory).
  bool readsOnLoop;
  const std::atomic<bool>& stopping;
};

class ClientConnection : public std::enable_shared_from_this<ClientConnection> {
 public:
  // The open connections of one event loop, touched only on that loop.
  using OpenList = std::list<std::weak_ptr<ClientConnection>>;

  ClientConnection(boost::asio::ip::tcp::socket socket, const ConnectionServices& services,
                   OpenList& open);

  // Starts the handshake; runs on the socket's loop, as everything below does.
  void Start();
  // Ends the connection now, unless an answer is being made or sent: then once it is sent.
  void StopWhenIdle();

 private:
  using Clock = std::chrono::steady_clock;
  enum class Phase { kHandshake, kWaiting, kReading, kAnswering, kSending, kLingering, kClosed };

  void AwaitBytes();
  void OnBytes(const boost::system::error_code& error, size_t size);
  void FrameRequest();
  void SendContinue();
  void Answer(size_t size, bool cutShort);
  void Send(HttpAnswer answer);
  void OnSent(const boost::system::error_code& error, bool endsConnection);
  void NextRequest();
  // Ends the connection after its last answer, once the client has stopped sending.
  void Linger();
  void DropUnread();
  // Ends the connection at `deadline` unless another is set first.
  void SetDeadline(Clock::time_point deadline);
  void Close();

  boost::asio::ssl::stream<boost::asio::ip::tcp::socket> _stream;
  boost::asio::steady_timer _timer;
  Clock::time_point _deadline;
  const ConnectionServices& _services;
  OpenList& _open;
  OpenList::iterator _listed;
  PeerAddress _peer;
  RequestFrame _frame;
  Phase _phase = Phase::kHandshake;
  // The current request's bytes so far and any the client sent after them.
  std::string _buffered;
  std::array<char, 16 * 1024> _readChunk;
  std::string _sending;
  Clock::time_point _requestDeadline;
  size_t _requestsServed = 0;
  bool _continueSent = false;
};

}  // namespace leaderboard_server
