#include "apps/leaderboard-server/GroupCommit.h"

#include <utility>

namespace leaderboard_server {

size_t GroupCommit::Add(std::span<const ResultRecord> records) {
  Waiter waiter{.request = {.records = records}, .error = nullptr, .done = false};
  std::unique_lock lock(_mutex);
  _queue.push_back(&waiter);
  // The first caller to find no commit running commits for everyone queued, itself included.
  while (!waiter.done) {
    if (_committing) {
      _committed.wait(lock);
    } else {
      CommitQueued(lock);
    }
  }
  if (waiter.error) std::rethrow_exception(waiter.error);
  return waiter.request.added;
}

void GroupCommit::CommitQueued(std::unique_lock<std::mutex>& lock) {
  _committing = true;
  const std::vector<Waiter*> group = std::exchange(_queue, {});
  lock.unlock();
  std::vector<Request*> requests;
  requests.reserve(group.size());
  for (Waiter* waiter : group) requests.push_back(&waiter->request);
  std::exception_ptr error;
  try {
    _commit(requests);
  } catch (...) {
    error = std::current_exception();
  }
  lock.lock();
  for (Waiter* waiter : group) {
    waiter->error = error;
    waiter->done = true;
  }
  _committing = false;
  _committed.notify_all();
}

}  // namespace leaderboard_server
