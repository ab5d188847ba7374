// How well the autoplay bot plays. The full bot answers the road the frame it sees it; the novice
// answers a human reaction time late and now and then heads for a wrong line, as a new player does.
#pragma once

#include <optional>
#include <string_view>

namespace vorn_app {

struct BotSkill {
  long long reactionFrames = 0;   // frames of 1/60 s between seeing the road and pressing keys
  float wrongMovesPerSecond = 0;  // how often it heads for a line the plan did not choose
  float wrongMoveSeconds = 0;     // how long it keeps to that line before it notices

  static BotSkill Full() { return {}; }
  // About 250 ms late, a wrong line every eight seconds or so, held for 0.4 s.
  static BotSkill Novice() { return {15, 0.12f, 0.4f}; }
  // "full" or "novice"; nothing for another name.
  static std::optional<BotSkill> Named(std::string_view name);
};

}  // namespace vorn_app
