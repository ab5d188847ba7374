/*
 * Runs GroupCommit from many threads against a store in memory and checks what each caller gets
 * back. The store records the groups it is handed, counts new e-mails for each request and can be
 * told to hold its first commit or to fail a group. One test looks at the timing and the counts of
 * successful adds, the other at callers that wait together and share a failure.
 */
#include "apps/leaderboard-server/GroupCommit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace leaderboard_server::testing {
namespace {

using namespace std::chrono_literals;

ResultRecord Record(int player) {
  return {"p" + std::to_string(player) + "@b.ru", player, "2026-12-23T10:00:00"};
}

// A store in memory behind the group commit: keeps each e-mail once and remembers its groups.
struct MemoryStore {
  std::mutex mutex;
  std::set<std::string> committed;
  std::vector<std::vector<std::string>> groups;
  std::string poison;  // a group holding this e-mail fails whole
  std::shared_future<void> firstCommitMayEnd;

  // Works in two passes under the lock: the whole group is searched for the poison before anything
  // is inserted, so a failing group leaves no record behind.
  void Commit(std::span<GroupCommit::Request* const> group) {
    std::vector<std::string> emails;
    for (const auto* request : group) {
      for (const ResultRecord& record : request->records) emails.push_back(record.email);
    }
    std::unique_lock lock(mutex);
    const bool first = groups.empty();
    groups.push_back(emails);
    if (first && firstCommitMayEnd.valid()) {
      // The wait happens without the lock, because the test polls Groups() to learn that this
      // commit has begun and would otherwise block on it.
      lock.unlock();
      firstCommitMayEnd.wait();
      lock.lock();
    }
    for (const std::string& email : emails) {
      if (email == poison) throw std::runtime_error("disk full");
    }
    for (auto* request : group) {
      for (const ResultRecord& record : request->records) {
        // Insert reports false for an e-mail already held, so a record sent twice adds 1 and not
        // 2.
        request->added += committed.insert(record.email).second ? 1 : 0;
      }
    }
  }

  size_t Groups() {
    std::lock_guard lock(mutex);
    return groups.size();
  }

  bool IsCommitted(const std::string& email) {
    std::lock_guard lock(mutex);
    return committed.contains(email);
  }
};

TEST(GroupCommitTest, EachCallerReturnsOnceItsOwnResultsAreCommitted) {
  MemoryStore store;
  GroupCommit commit([&](auto group) { store.Commit(group); });
  constexpr int kThreads = 8, kEach = 200;
  std::atomic<int> early = 0, added = 0;
  {
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        for (int i = 0; i < kEach; ++i) {
          // Every result twice: the second is a resend, stored once.
          const ResultRecord records[] = {Record(t * kEach + i), Record(t * kEach + i)};
          added += static_cast<int>(commit.Add(records));
          // Checked straight after Add returns, so a caller let go before its own group was stored
          // is counted here.
          if (!store.IsCommitted(records[0].email)) ++early;
        }
      });
    }
  }
  EXPECT_EQ(early, 0);
  // 8 threads send 200 pairs, 3200 records, of which 1600 are new. The inner block has joined the
  // threads by now, so the set can be read without the lock.
  EXPECT_EQ(added, kThreads * kEach);
  EXPECT_EQ(store.committed.size(), size_t{kThreads * kEach});
}

TEST(GroupCommitTest, CallersArrivingDuringACommitShareTheNextAndItsFailure) {
  MemoryStore store;
  std::promise<void> release;
  store.firstCommitMayEnd = release.get_future().share();
  store.poison = Record(3).email;
  GroupCommit commit([&](auto group) { store.Commit(group); });

  constexpr int kCallers = 6;
  // One slot for each player, so the threads write to different elements and need no lock.
  std::vector<std::string> failed(kCallers + 1);
  {
    std::vector<std::jthread> threads;
    auto add = [&](int player) {
      const ResultRecord record = Record(player);
      try {
        commit.Add({&record, 1});
      } catch (const std::runtime_error& error) {
        failed[player] = error.what();
      }
    };
    threads.emplace_back(add, 0);  // its commit holds the others back until released
    while (store.Groups() == 0) std::this_thread::yield();
    for (int player = 1; player <= kCallers; ++player) threads.emplace_back(add, player);
    // Gives the six callers time to queue up behind the held commit; released at once, they might
    // arrive one by one.
    std::this_thread::sleep_for(100ms);
    release.set_value();
  }

  ASSERT_GE(store.groups.size(), 2u);
  EXPECT_GT(store.groups[1].size(), 1u) << "callers that waited together commit together";
  // How the callers fall into groups depends on the scheduler, so the expected failures are worked
  // out from the groups the store really saw.
  std::set<std::string> poisoned;
  for (const auto& group : store.groups) {
    if (std::find(group.begin(), group.end(), store.poison) != group.end()) {
      poisoned.insert(group.begin(), group.end());
    }
  }
  for (int player = 0; player <= kCallers; ++player) {
    const std::string email = Record(player).email;
    const bool inFailedGroup = poisoned.contains(email);
    EXPECT_EQ(failed[player], inFailedGroup ? "disk full" : "") << email;
    EXPECT_EQ(store.IsCommitted(email), !inFailedGroup) << email;
  }
  // A failed group leaves no caller in charge: the next one commits.
  const ResultRecord later = Record(100);
  EXPECT_EQ(commit.Add({&later, 1}), 1u);
}

}  // namespace
}  // namespace leaderboard_server::testing
