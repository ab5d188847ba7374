// SIGINT and SIGTERM as a plain wait: blocked in every thread and taken by one sigwait, so the
// server stops from ordinary code rather than from a signal handler.
#pragma once

namespace leaderboard_server {

// Call before any thread starts, so that all of them inherit the blocked set.
void BlockShutdownSignals();
// Returns the number of the signal that arrived.
int WaitForShutdownSignal();

}  // namespace leaderboard_server
