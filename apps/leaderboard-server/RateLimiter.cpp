#include "apps/leaderboard-server/RateLimiter.h"

#include <algorithm>

namespace leaderboard_server {
namespace {

// A full table is swept at most this often, so a flood of new keys costs no sweep per request.
constexpr std::chrono::seconds kSweepInterval{1};

}  // namespace

RateLimiter::RateLimiter(RateLimit limit, size_t maxKeys)
    : _interval(std::chrono::duration_cast<Clock::duration>(std::chrono::minutes(1)) /
                std::max(1, limit.perMinute)),
      _burst(_interval * std::max(1, limit.burst)),
      _maxKeys(maxKeys) {}

void RateLimiter::DropRested(Clock::time_point now) {
  std::erase_if(_rested, [now](const auto& entry) { return entry.second <= now; });
}

bool RateLimiter::Allow(std::string_view key, Clock::time_point now) {
  std::lock_guard lock(_mutex);
  auto found = _rested.find(std::string(key));
  if (found == _rested.end()) {
    if (_rested.size() >= _maxKeys && now - _lastSweep >= kSweepInterval) {
      DropRested(now);
      _lastSweep = now;
    }
    if (_rested.size() >= _maxKeys) return true;
    found = _rested.emplace(std::string(key), now).first;
  }
  // The allowance left is the burst less what is still being earned back.
  const Clock::time_point after = std::max(found->second, now) + _interval;
  if (after - now > _burst) return false;
  found->second = after;
  return true;
}

}  // namespace leaderboard_server
