// Rate limits by key (a client address, a player's e-mail): each key may send a burst at once and
// then a steady number a minute. Each key keeps only the time its allowance is whole again (the
// token bucket written as a time), so counting stays exact. Thread-safe.
#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace leaderboard_server {

struct RateLimit {
  int burst = 1;      // requests a key may send at once
  int perMinute = 1;  // requests it earns back a minute
};

class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  // Keeps at most `maxKeys` keys; a key that finds the table full of busy ones is let through
  // untracked, so memory stays bounded whatever number of keys clients invent.
  RateLimiter(RateLimit limit, size_t maxKeys);

  // Spends one request of `key`; false when it has none left.
  bool Allow(std::string_view key, Clock::time_point now);

 private:
  // Makes room for one key by dropping one whose allowance is whole again (such a key is the same
  // as none), looking at a few keys after the ones the last call looked at; false when those were
  // all busy. Sweeping the whole table at once held every upload for 25-30 ms.
  bool DropOneRested(Clock::time_point now);

  Clock::duration _interval;  // the time that earns one request back
  Clock::duration _burst;     // the time that earns the whole burst back
  size_t _maxKeys;
  std::mutex _mutex;
  // When each key's allowance is whole again; never earlier than its last request. Room for
  // every key is reserved up front, so no insertion rehashes and `_sweep` stays valid.
  std::unordered_map<std::string, Clock::time_point> _rested;
  std::unordered_map<std::string, Clock::time_point>::iterator _sweep;
};

}  // namespace leaderboard_server
