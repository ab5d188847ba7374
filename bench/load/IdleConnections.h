// Connections that open TCP to a server and send nothing, as idle or stalled clients do; one the
// server ends (at its handshake deadline) is opened again, so their number holds for the run.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace leaderboard_load {

class IdleConnections {
 public:
  // Opens `count` connections to `host`:`port`, spread over `loops`.
  IdleConnections(const std::vector<boost::asio::io_context*>& loops, const std::string& host,
                  const std::string& port, int count);
  // Ends them all; call on no loop.
  void Close();
  // How many are open now.
  int Open() const { return _open; }

 private:
  struct Idle;
  std::vector<std::shared_ptr<Idle>> _idle;
  std::atomic<int> _open = 0;
};

}  // namespace leaderboard_load
