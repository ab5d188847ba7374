// Where the leaderboard lives for this installation: the server's base URL, the credential sent
// with every request, an optional CA file and the user agreement page. Deployment settings, read
// from the environment or from leaderboard.conf in the config folder; never from preferences.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/DataDirectory.h"

struct LeaderboardConfig {
  // An https URL whose path ends in "/"; empty when no usable server is configured.
  std::string apiEndpoint;
  // The whole Authorization header value. Never logged or shown.
  std::string apiAuthorization;
  std::optional<std::filesystem::path> caFile;
  std::string userAgreementUrl;
  // Not read from the settings; tests shorten them.
  std::chrono::milliseconds connectTimeout{10'000};
  std::chrono::milliseconds totalTimeout{30'000};

  // Each setting from its environment variable (VORN_LEADERBOARD_URL, VORN_LEADERBOARD_TOKEN,
  // VORN_LEADERBOARD_CA, VORN_USER_AGREEMENT_URL) when set and not empty, else from `file`
  // ("endpoint", "token", "ca_file", "user_agreement_url" as `key = value` lines; '#' starts a
  // comment). Problems are logged without the token; an unusable endpoint is left empty.
  static LeaderboardConfig Load(const engine::EnvironmentLookup& environment,
                                const std::filesystem::path& file);

  // Loaded on first use from the process environment and the user's config folder.
  static const LeaderboardConfig& Current();
  // Replaces the current settings (the app at start-up, tests).
  static void Use(LeaderboardConfig config);
};
