/*
 * Maps a skill's name to its preset; the match is exact and case-sensitive.
 */
#include "apps/vorn-chase/BotSkill.h"

namespace vorn_app {

std::optional<BotSkill> BotSkill::Named(std::string_view name) {
  if (name == "full") return Full();
  if (name == "novice") return Novice();
  return std::nullopt;
}

}  // namespace vorn_app
