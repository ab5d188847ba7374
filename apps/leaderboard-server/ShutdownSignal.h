// SIGINT and SIGTERM as a plain wait: blocked in every thread and taken by one sigwait, so the
// server stops from ordinary code rather than from a signal handler. SIGUSR1 is taken the same
// way and asks for the log to be written out now.
#pragma once

#include <functional>

namespace leaderboard_server {

// Call before any thread starts, so that all of them inherit the blocked set.
void BlockShutdownSignals();
// Returns the number of the shutdown signal that arrived; calls `flushLog` for each SIGUSR1 that
// came before it.
int WaitForShutdownSignal(const std::function<void()>& flushLog);

}  // namespace leaderboard_server
