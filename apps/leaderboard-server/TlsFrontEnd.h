// The server's front: TLS connections served by event loops, one thread a core the process may
// run on, and their requests answered by a small fixed pool of workers (an upload waits there for
// its commit). A connection that is idle, slow or still in its handshake holds no thread, only its
// deadline, so a crowd of them leaves everyone else served.
#pragma once

#include "apps/leaderboard-server/ClientConnection.h"
#include "apps/leaderboard-server/ConnectionLimits.h"
#include "apps/leaderboard-server/HttpAnswers.h"
#include "apps/leaderboard-server/RequestFrame.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace leaderboard_server {

class TlsFrontEnd {
 public:
  // Throws std::runtime_error with a readable reason when the certificate or key cannot be used.
  // `answers` and `answeredBeforeBody` must outlive the front end; `readsOnLoop` as in
  // ConnectionServices.
  TlsFrontEnd(const std::filesystem::path& certificate, const std::filesystem::path& key,
              ConnectionLimits limits, HttpAnswers& answers,
              const AnsweredBeforeBody& answeredBeforeBody, bool readsOnLoop);
  ~TlsFrontEnd();
  TlsFrontEnd(const TlsFrontEnd&) = delete;
  TlsFrontEnd& operator=(const TlsFrontEnd&) = delete;

  // Listens on `address` and `port` (0 picks a free one) and starts serving; the bound port, or
  // -1 when the address cannot be listened on.
  int Start(const std::string& address, int port);
  // Stops accepting, ends the connections that wait or are mid-request, and returns once the
  // answers being made are sent; safe to call twice.
  void Stop();

 private:
  struct Loop {
    boost::asio::io_context context{1};
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work{
        context.get_executor()};
    ClientConnection::OpenList open;
    std::thread thread;
  };

  void AcceptNext();

  ConnectionLimits _limits;
  boost::asio::ssl::context _tls;
  boost::asio::thread_pool _workers;
  std::atomic<bool> _stopping = false;
  ConnectionServices _services;
  std::vector<std::unique_ptr<Loop>> _loops;  // after what their connections use
  std::optional<boost::asio::ip::tcp::acceptor> _acceptor;
  std::optional<boost::asio::steady_timer> _acceptRetry;
  size_t _nextLoop = 0;
  bool _running = false;
};

}  // namespace leaderboard_server
