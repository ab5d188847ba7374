#include "apps/leaderboard-server/RateLimiter.h"

#include <algorithm>

namespace leaderboard_server {
namespace {

// Keys a new key looks at for a rested one when the table is full: a flood of new keys costs a
// bounded sweep each.
constexpr size_t kSweepStep = 64;

}  // namespace

RateLimiter::RateLimiter(RateLimit limit, size_t maxKeys)
    : _interval(std::chrono::duration_cast<Clock::duration>(std::chrono::minutes(1)) /
                std::max(1, limit.perMinute)),
      _burst(_interval * std::max(1, limit.burst)),
      _maxKeys(maxKeys) {
  _rested.reserve(maxKeys);
  _sweep = _rested.end();
}

bool RateLimiter::DropOneRested(Clock::time_point now) {
  if (_rested.empty()) return false;
  for (size_t looked = 0; looked < kSweepStep; ++looked) {
    if (_sweep == _rested.end()) _sweep = _rested.begin();
    if (_sweep->second <= now) {
      _sweep = _rested.erase(_sweep);
      return true;
    }
    ++_sweep;
  }
  return false;
}

bool RateLimiter::Allow(std::string_view key, Clock::time_point now) {
  std::lock_guard lock(_mutex);
  auto found = _rested.find(std::string(key));
  if (found == _rested.end()) {
    if (_rested.size() >= _maxKeys && !DropOneRested(now)) return true;
    found = _rested.emplace(std::string(key), now).first;
  }
  // The allowance left is the burst less what is still being earned back.
  const Clock::time_point after = std::max(found->second, now) + _interval;
  if (after - now > _burst) return false;
  found->second = after;
  return true;
}

}  // namespace leaderboard_server
