/*
 * Uses one signal set for both blocking and waiting, since sigwait needs its signals blocked
 * beforehand.
 */
#include "apps/leaderboard-server/ShutdownSignal.h"

#include <pthread.h>
#include <signal.h>

namespace leaderboard_server {
namespace {

sigset_t ShutdownSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  return signals;
}

}  // namespace

void BlockShutdownSignals() {
  const sigset_t signals = ShutdownSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

int WaitForShutdownSignal() {
  const sigset_t signals = ShutdownSignals();
  int signal = 0;
  // A signal that arrived after blocking is still pending, so this returns at once.
  sigwait(&signals, &signal);
  return signal;
}

}  // namespace leaderboard_server
