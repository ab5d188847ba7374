/*
 * Turns process signals into a blocking call; both functions use the same signal set, because
 * sigwait needs the signals it waits for to be blocked already.
 */
#include "apps/leaderboard-server/ShutdownSignal.h"

#include <pthread.h>
#include <signal.h>

namespace leaderboard_server {
namespace {

sigset_t WaitedSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGUSR1);
  return signals;
}

}  // namespace

void BlockShutdownSignals() {
  const sigset_t signals = WaitedSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

int WaitForShutdownSignal(const std::function<void()>& flushLog) {
  const sigset_t signals = WaitedSignals();
  for (;;) {
    int signal = 0;
    sigwait(&signals, &signal);
    // After a flush the loop waits again; SIGINT or SIGTERM ends it.
    if (signal != SIGUSR1) return signal;
    if (flushLog) flushLog();
  }
}

}  // namespace leaderboard_server
