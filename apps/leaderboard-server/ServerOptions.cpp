/*
 * Registers the server's options on a CLI11 app and has their handlers write straight into the
 * caller's ServerConfig. The parse happens after AddServerOptions has returned, so the config must
 * outlive it. Option values are converted and checked first; a closing callback then settles the
 * token, which can come from two places. Values it refuses are thrown as CLI11 errors, so they
 * surface from the parse like any other bad argument.
 */
#include "apps/leaderboard-server/ServerOptions.h"

#include "apps/leaderboard-server/CorsPolicy.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace leaderboard_server {
namespace {

constexpr const char* kTokenVariable = "LEADERBOARD_TOKEN";

// The file's text without the line end an editor or `make-token > file` leaves.
std::string ReadTokenFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  // Only trailing line ends are dropped: "abc\r\n" becomes "abc", while spaces stay part of the
  // value.
  std::string token = text.str();
  while (!token.empty() && (token.back() == '\n' || token.back() == '\r')) token.pop_back();
  // A file that cannot be opened leaves the stream failed, and one holding only line ends leaves
  // an empty token. Both throw, so a token file that was given never yields an empty token.
  if (!file || token.empty()) {
    throw CLI::ValidationError("--token-file", "no token in " + path);
  }
  return token;
}

}  // namespace

void AddServerOptions(CLI::App& app, ServerConfig& config) {
  app.description("Vorn Chase leaderboard server (HTTPS, JSON, SQLite or PostgreSQL)");
  app.add_option("--port", config.port, "TCP port; 0 picks a free one")
      ->envname("LEADERBOARD_PORT")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--bind", config.bindAddress, "address to listen on")
      ->envname("LEADERBOARD_BIND")
      ->capture_default_str();
  app.add_option("--db", config.database,
                 "SQLite database file, created when missing, or a postgresql:// URI without a "
                 "password (give that in PGPASSWORD or a password or service file)")
      ->envname("LEADERBOARD_DB")
      ->capture_default_str();
  app.add_option("--cert", config.certificatePath, "PEM certificate")
      ->envname("LEADERBOARD_CERT")
      ->required();
  app.add_option("--key", config.keyPath, "PEM private key")
      ->envname("LEADERBOARD_KEY")
      ->required();
  app.add_option_function<int>(
         "--uploads-per-address",
         [&config](int perMinute) {
           // 60 a minute gives a burst of 120, the same as the default in ServerConfig. The
           // largest value the range check lets through doubles to 200,000,000, which still fits
           // an int.
           config.uploadsPerAddress = {.burst = 2 * perMinute, .perMinute = perMinute};
         },
         "results an address may upload a minute, twice that at once (default 60); raise it "
         "behind a proxy or load balancer that sends every player's request from its own address")
      ->envname("LEADERBOARD_UPLOADS_PER_ADDRESS")
      ->check(CLI::Range(1, 100'000'000));
  app.add_option_function<std::vector<std::string>>(
         "--allow-origin",
         [&config](const std::vector<std::string>& origins) {
           for (const std::string& origin : origins) {
             // An empty text from OriginProblem means the origin is accepted; the first one with a
             // problem ends the parse.
             if (std::string problem = OriginProblem(origin); !problem.empty())
               throw CLI::ValidationError("--allow-origin", origin + ": " + problem);
             config.allowedOrigins.push_back(origin);
           }
         },
         "a web page's origin (https://host[:port]) whose scripts may call the server; "
         "repeat it for more pages")
      ->envname("LEADERBOARD_ALLOW_ORIGIN")
      ->take_all();
  app.add_option_function<int>(
         "--reads-per-address",
         [&config](int perMinute) {
           config.readsPerAddress = {.burst = 2 * perMinute, .perMinute = perMinute};
         },
         "top and neighbour lists an address may ask for a minute, twice that at once "
         "(default 600)")
      ->envname("LEADERBOARD_READS_PER_ADDRESS")
      ->check(CLI::Range(1, 100'000'000));
  auto* tokenFile =
      app.add_option_function<std::string>(
             "--token-file",
             [&config](const std::string& path) { config.token = ReadTokenFile(path); },
             "file holding the Authorization value clients must send; without it "
             "the value is read from LEADERBOARD_TOKEN")
          ->check(CLI::ExistingFile);
  // CLI11 runs this after the options' own handlers, so config.token already holds the file's text
  // when --token-file was given.
  app.callback([&config, tokenFile] {
    const char* variable = std::getenv(kTokenVariable);
    // A variable set to nothing counts as unset, so it neither clashes with --token-file nor wipes
    // the token read from it.
    const bool inEnvironment = variable != nullptr && *variable != '\0';
    if (inEnvironment && tokenFile->count() > 0) {
      throw CLI::ValidationError("--token-file",
                                 "the token is also in LEADERBOARD_TOKEN; give one");
    }
    if (inEnvironment) config.token = variable;
    if (config.token.empty()) {
      throw CLI::RequiredError("the token: set LEADERBOARD_TOKEN or give --token-file");
    }
  });
}

}  // namespace leaderboard_server
