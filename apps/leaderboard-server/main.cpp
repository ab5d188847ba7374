// The reference leaderboard server's command line: options in, one line with the address out,
// serving until SIGINT or SIGTERM.
#include "apps/leaderboard-server/LeaderboardServer.h"
#include "apps/leaderboard-server/ServerOptions.h"
#include "apps/leaderboard-server/ShutdownSignal.h"
#include "engine/core/Log.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdio>

namespace {

// Every open connection holds a descriptor; the usual soft limit of 1,024 would let a thousand
// stalled clients keep everyone else from connecting.
void RaiseOpenFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace leaderboard_server;
  CLI::App app;
  ServerConfig config;
  AddServerOptions(app, config);
  CLI11_PARSE(app, argc, argv);

  RaiseOpenFileLimit();
  // The database holds players' addresses: readable by the server's user only.
  ::umask(077);
  // Every upload is logged; at thousands a second, writing each line from its request thread
  // cost the uploads a fifth of their CPU and queued them behind one another.
  engine::Log::WriteInBackground();
  BlockShutdownSignals();
  try {
    LeaderboardServer server(config);
    server.Start();
    std::printf("Listening on %s\n", server.BaseUrl().c_str());
    std::fflush(stdout);
    // The line tells whoever asked that everything logged before the request is out.
    const int signal = WaitForShutdownSignal([] {
      engine::Log::Info("Log flushed on request");
      engine::Log::Flush();
    });
    engine::Log::Infof("Stopping on signal {}", signal);
  } catch (const std::exception& error) {
    engine::Log::Errorf("Leaderboard server: {}", error.what());
    return 1;
  }
  return 0;
}
