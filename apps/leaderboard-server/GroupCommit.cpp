#include "apps/leaderboard-server/GroupCommit.h"

#include <utility>

namespace leaderboard_server {

size_t GroupCommit::Add(std::span<const ResultRecord> records) {
  Waiter waiter{.request = {.records = records}};
  std::unique_lock lock(_mutex);
  _queue.push_back(&waiter);
  // With no commit running the caller commits at once; otherwise it waits to be committed by the
  // running commit's successor, or to be that successor.
  if (_committing) waiter.wake.wait(lock, [&waiter] { return waiter.done || waiter.leads; });
  if (!waiter.done) CommitQueued(lock);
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
  // Notified with the lock held: a waiter that wakes returns and takes its condition with it.
  for (Waiter* waiter : group) {
    waiter->error = error;
    waiter->done = true;
    waiter->wake.notify_one();
  }
  if (_queue.empty()) {
    _committing = false;
  } else {
    _queue.front()->leads = true;
    _queue.front()->wake.notify_one();
  }
}

}  // namespace leaderboard_server
