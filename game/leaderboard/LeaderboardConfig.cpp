/*
 * Reads the leaderboard settings and keeps one installed copy for the process. Load parses the
 * file into a map, lets non-empty environment variables win over it, and passes the endpoint
 * through UsableEndpoint before storing it. Problems are logged rather than thrown, and an empty
 * endpoint is the sign by which the request code knows that there is no server. Current and Use
 * work on the same object.
 */
#include "game/leaderboard/LeaderboardConfig.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <string_view>

#include "engine/core/Log.h"

namespace {

constexpr std::string_view kEndpointKey = "endpoint";
constexpr std::string_view kTokenKey = "token";
constexpr std::string_view kCaFileKey = "ca_file";
constexpr std::string_view kAgreementKey = "user_agreement_url";

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  // Blank text has to leave here, as the length computed below needs a first and a last character.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Letters, digits and underscores: a key can be named in the log without showing a value.
bool IsSettingName(std::string_view key) {
  // The cast matters: isalnum is undefined for negative values, which bytes above 0x7F are where
  // char is signed.
  return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
}

// The file's settings by key. Lines are reported by number only: a broken line may hold the token.
std::map<std::string, std::string, std::less<>> ReadFile(const std::filesystem::path& file) {
  std::map<std::string, std::string, std::less<>> values;
  std::ifstream in(file);
  // A file that cannot be opened counts as one without settings, so the environment alone can
  // configure the game.
  if (!in) return values;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::string_view text = Trimmed(line);
    if (text.empty() || text.front() == '#') continue;
    const size_t equals = text.find('=');
    // Without "=" this takes the whole line; the next test then rejects it before equals + 1 is
    // used.
    const std::string_view key = Trimmed(text.substr(0, equals));
    if (equals == std::string_view::npos || !IsSettingName(key)) {
      engine::Log::Warningf("{}:{}: not a \"key = value\" line; ignored", file.string(), number);
      continue;
    }
    if (key != kEndpointKey && key != kTokenKey && key != kCaFileKey && key != kAgreementKey) {
      engine::Log::Warningf("{}:{}: unknown setting \"{}\"; ignored", file.string(), number, key);
      continue;
    }
    // Only the first "=" splits the line, so a value may contain more: "token = Bearer ab==" keeps
    // "Bearer ab==". When a key is repeated, the last line wins.
    values.insert_or_assign(std::string(key), std::string(Trimmed(text.substr(equals + 1))));
  }
  return values;
}

// The token travels in a header, so a plain-http server would receive it in the clear.
std::string UsableEndpoint(std::string url) {
  if (url.empty()) return url;
  if (!url.starts_with("https://")) {
    engine::Log::Errorf("Leaderboard endpoint {} is not an https URL; the leaderboard is off", url);
    return {};
  }
  if (!url.ends_with('/')) url += '/';
  return url;
}

LeaderboardConfig& Installed() {
  // Loaded once, on the first call; later edits to the file or the environment are not noticed.
  static LeaderboardConfig config =
      LeaderboardConfig::Load(engine::DataDirectory::ProcessEnvironment,
                              engine::DataDirectory::ConfigPath() / "leaderboard.conf");
  return config;
}

}  // namespace

LeaderboardConfig LeaderboardConfig::Load(const engine::EnvironmentLookup& environment,
                                          const std::filesystem::path& file) {
  const auto fromFile = ReadFile(file);
  auto setting = [&](const char* variable, std::string_view key) {
    if (std::optional<std::string> value = environment(variable); value && !value->empty()) {
      return *value;
    }
    // The map's std::less<> allows this lookup by string_view without building a string.
    const auto found = fromFile.find(key);
    return found == fromFile.end() ? std::string() : found->second;
  };
  LeaderboardConfig config;
  config.apiEndpoint = UsableEndpoint(setting("VORN_LEADERBOARD_URL", kEndpointKey));
  config.apiAuthorization = setting("VORN_LEADERBOARD_TOKEN", kTokenKey);
  if (std::string ca = setting("VORN_LEADERBOARD_CA", kCaFileKey); !ca.empty()) {
    config.caFile = ca;
    // A missing CA file only brings a warning; the path stays set and still goes into the
    // requests.
    if (!std::filesystem::exists(*config.caFile)) {
      engine::Log::Warningf("Leaderboard CA file {} does not exist", ca);
    }
  }
  config.userAgreementUrl = setting("VORN_USER_AGREEMENT_URL", kAgreementKey);
  // Also reached when an endpoint was given but UsableEndpoint turned it down.
  if (config.apiEndpoint.empty()) {
    engine::Log::Warningf(
        "No leaderboard server is configured (set VORN_LEADERBOARD_URL or \"endpoint\" in {}): "
        "the lists cannot be shown and results wait to be sent later",
        file.string());
  } else if (config.apiAuthorization.empty()) {
    engine::Log::Warning("Leaderboard token is not set; the server will refuse the requests");
  }
  return config;
}

const LeaderboardConfig& LeaderboardConfig::Current() {
  return Installed();
}

void LeaderboardConfig::Use(LeaderboardConfig config) {
  Installed() = std::move(config);
}
