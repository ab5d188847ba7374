// leaderboard.conf as the player may have edited it: every line is read or ignored with a
// warning, and a kept endpoint is always an https URL ending in "/".
#include "fuzz/support/FuzzSupport.h"
#include "game/leaderboard/LeaderboardConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const vorn_fuzz::TempFolder folder;
  const std::filesystem::path file = folder.path() / "leaderboard.conf";
  vorn_fuzz::WriteFile(file, vorn_fuzz::Text(data, size));
  const LeaderboardConfig config = LeaderboardConfig::Load(
      [](const std::string&) { return std::optional<std::string>(); }, file);
  const std::string& url = config.apiEndpoint;
  vorn_fuzz::Require(url.empty() || (url.starts_with("https://") && url.ends_with('/')),
                     "an endpoint is empty or an https URL ending in /");
  return 0;
}
