// Uploads that arrive while a transaction commits wait and go together into the next one, so a
// busy store pays one transaction for many results. Each caller returns only once its own results
// are committed; when a group's commit fails, every caller in the group gets its error.
#pragma once

#include "apps/leaderboard-server/ResultRecord.h"

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

namespace leaderboard_server {

class GroupCommit {
 public:
  // One caller's results; the commit sets how many of them were new.
  struct Request {
    std::span<const ResultRecord> records;
    size_t added = 0;
  };
  // Stores every request of a group in one transaction; throws to fail them all.
  using Commit = std::function<void(std::span<Request* const> group)>;

  explicit GroupCommit(Commit commit) : _commit(std::move(commit)) {}

  // Returns how many of `records` were new once they are committed; throws what their group's
  // commit threw.
  size_t Add(std::span<const ResultRecord> records);

 private:
  struct Waiter {
    Request request;
    std::exception_ptr error;
    bool done = false;
    bool leads = false;  // handed the next commit by the one that just ended
    // Each waiter is woken alone, when its group is committed or the next commit is its to run:
    // waking every waiter at each commit cost more context switches than the commits themselves.
    std::condition_variable wake;
  };

  // Commits everything queued; runs on one caller's thread at a time, with `lock` released.
  void CommitQueued(std::unique_lock<std::mutex>& lock);

  Commit _commit;
  std::mutex _mutex;
  std::vector<Waiter*> _queue;
  // True from a commit's start until one ends with nobody queued; a commit that ends with callers
  // queued hands it to the first of them, so no newcomer starts a second commit meanwhile.
  bool _committing = false;
};

}  // namespace leaderboard_server
