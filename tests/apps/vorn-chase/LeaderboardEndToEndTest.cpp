// The leaderboard end to end: the real game, headless and scripted, against the real reference
// server over HTTPS on loopback, with a certificate and token made by the scripts ./play uses.
// On PostgreSQL (VORN_TEST_STORE=postgres) two server instances share one database: the game talks
// to one, the test seeds and checks through the other.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "tests/apps/vorn-chase/ChaseRun.h"
#include "tests/apps/vorn-chase/ChildProcess.h"
#include "tests/apps/vorn-chase/GameProcess.h"
#include "tests/support/PostgresCluster.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using vorn_test::ChildProcess;

constexpr const char* kEmail = "runner@example.org";
constexpr auto kProcessLimit = std::chrono::seconds(120);
// Frames left for a chain of loopback exchanges: headless frames do not wait for the network, and
// each takes about a millisecond, so this is seconds of real time.
constexpr int kFramesForTheServer = 2000;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::string Output(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  pclose(pipe);
  return output;
}

int Occurrences(const std::string& text, const std::string& what) {
  int count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

// Server time (UTC + 3 h) as the stamps of results are written.
std::string ServerNow() {
  const std::time_t now = std::time(nullptr) + 3 * 3600;
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
  return text;
}

// The reference server as processes: its database, certificate and token stay in `folder`
// across restarts, as with ./play.
class ServerProcess {
 public:
  explicit ServerProcess(const fs::path& folder) : _folder(folder) {
    const std::string tools = VORN_SOURCE_DIR "/tools/leaderboard/";
    if (std::system((tools + "make-cert " + folder.string()).c_str()) != 0)
      throw std::runtime_error("make-cert failed");
    token = Output(tools + "make-token").substr(0, 28);
    if (vorn_test::TestsUsePostgres()) {
      auto& cluster = vorn_test::SharedPostgresCluster();
      _database = cluster.Uri(cluster.CreateDatabase());
      _instances = 2;
    } else {
      _database = (_folder / "lb.db").string();
    }
  }

  // Starts the instances and reads their addresses; false when one did not announce it in time.
  bool Start() {
    ++_starts;
    _processes.clear();
    _ports.clear();
    for (int instance = 0; instance < _instances; ++instance) {
      _processes.emplace_back(std::make_unique<ChildProcess>(
          LEADERBOARD_SERVER_EXE,
          std::vector<std::string>{"--port", "0", "--db", _database, "--cert", cert().string(),
                                   "--key", (_folder / "key.pem").string()},
          std::vector<std::pair<std::string, std::string>>{{"LEADERBOARD_TOKEN", token}},
          out(instance), log(instance)));
      const std::regex announced(R"(Listening on (https://127\.0\.0\.1:(\d+)/api/users/))");
      std::string text;
      std::smatch match;
      for (int i = 0; i < 200; ++i) {
        text = ReadFile(out(instance));
        if (std::regex_search(text, match, announced)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      if (match.empty()) return false;
      if (instance == 0) url = match[1];
      _ports.push_back(std::stoi(match[2]));
    }
    return true;
  }
  void Stop() { _processes.clear(); }

  // What the instances have logged since they last started.
  std::string Log() const {
    std::string text;
    for (int instance = 0; instance < _instances; ++instance) text += ReadFile(log(instance));
    return text;
  }
  fs::path cert() const { return _folder / "cert.pem"; }

  // An HTTPS client of the last instance, which trusts only its certificate and sends the token.
  std::unique_ptr<httplib::SSLClient> Client() const {
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", _ports.back());
    client->set_ca_cert_path(cert().c_str());
    client->enable_server_certificate_verification(true);
    client->set_default_headers({{"Authorization", token}});
    client->set_connection_timeout(5);
    client->set_read_timeout(5);
    return client;
  }
  int Post(const std::string& email, int score, const std::string& stamp) const {
    const json record{{"Email", email}, {"Score", score}, {"PostStamp", stamp}};
    const auto result = Client()->Post("/api/users/user.create", record.dump(), "application/json");
    return result ? result->status : -1;
  }
  // The score the server holds for `email` on the all-time board, -1 when it holds none; asked
  // the way the game asks for the rows around a player.
  long long StoredScoreOf(const std::string& email) const {
    const json record{{"Email", email}, {"Score", 0}, {"PostStamp", ServerNow()}};
    const auto result =
        Client()->Post("/api/users/user.neighbors", record.dump(), "application/json");
    if (!result || result->status != 200) return -1;
    const json answer = json::parse(result->body);
    if (answer.size() != 2) return -1;
    for (const json& user : answer[1])
      if (user.value("Email", "") == email) return user.value("Score", -1LL);
    return -1;
  }

  std::string token;
  std::string url;

 private:
  fs::path out(int instance) const { return File(instance, ".out"); }
  fs::path log(int instance) const { return File(instance, ".log"); }
  fs::path File(int instance, const char* extension) const {
    return _folder /
           ("server" + std::to_string(_starts) + "-" + std::to_string(instance) + extension);
  }

  fs::path _folder;
  std::string _database;
  int _instances = 1;
  std::vector<std::unique_ptr<ChildProcess>> _processes;
  std::vector<int> _ports;
  int _starts = 0;
};

// One headless run of the game in a shared data folder.
struct GameRun {
  int exitCode = -1;
  std::string output;
  std::vector<json> trace;

  std::string LastScreen() const { return trace.empty() ? "" : trace.back().value("screen", ""); }
  std::string Log() const {
    std::string lines;
    for (const json& entry : trace)
      for (const json& line : entry["log"]) lines += line.get<std::string>() + "\n";
    return lines;
  }
};

class LeaderboardEndToEndTest : public testing::Test {
 protected:
  // A returning player: the first-run tutorial, which waits for its gestures, was seen before.
  LeaderboardEndToEndTest() : server(serverFolder.path()) {
    std::ofstream(data.path() / "prefs.json") << R"({"Tutorial": "WasShown"})";
  }

  // `content` is another content folder than the game's, if any.
  GameRun Play(const std::string& script, int frames, const std::optional<fs::path>& content = {}) {
    const fs::path& played = content ? *content : gameContent;
    static int runs = 0;
    const fs::path folder = work.path() / ("run" + std::to_string(++runs));
    fs::create_directories(folder / "config");
    std::ofstream(folder / "script.txt") << script;
    const std::string seed = "10";  // a run without input ends within 22 s with this seed
    std::vector<std::string> arguments = {"--headless",
                                          "--frames",
                                          std::to_string(frames),
                                          "--seed",
                                          seed,
                                          "--data-dir",
                                          data.path().string(),
                                          "--script",
                                          (folder / "script.txt").string(),
                                          "--trace",
                                          (folder / "trace.jsonl").string(),
                                          "--trace-every",
                                          "30"};
    arguments.insert(arguments.end(), {"--content", played.string()});
    ChildProcess::Environment environment = {{"VORN_LEADERBOARD_URL", server.url},
                                             {"VORN_LEADERBOARD_TOKEN", server.token},
                                             {"VORN_LEADERBOARD_CA", server.cert().string()},
                                             {"XDG_CONFIG_HOME", (folder / "config").string()}};
    environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
    ChildProcess game(VORN_CHASE_EXE, arguments, environment, folder / "output.txt",
                      folder / "output.txt");
    GameRun run;
    run.exitCode = game.Wait(kProcessLimit);
    run.output = ReadFile(folder / "output.txt");
    std::ifstream trace(folder / "trace.jsonl");
    for (std::string line; std::getline(trace, line);) run.trace.push_back(json::parse(line));
    return run;
  }

  // Other players of today, all ahead of a short run, so that the player ranks below the top ten
  // on both lists and the rows around the player are asked for too.
  void SeedOtherPlayers() {
    for (int i = 1; i <= 11; ++i) {
      ASSERT_EQ(server.Post("rival" + std::to_string(i) + "@example.net", 1000 * i, ServerNow()),
                302);
    }
  }

  // A first run ends without input; on the result screen the player opens the leaderboard,
  // types the address twice, accepts the agreement and sends.
  GameRun AuthorizeAfterAShortRun() {
    const std::string script = std::string("10 click PlayButton\n") +
                               "1500 click LeaderboardButton\n"
                               "1520 click EmailField\n"
                               "1525 type " +
                               kEmail +
                               "\n"
                               "1540 click EmailConfirmField\n"
                               "1545 type " +
                               kEmail +
                               "\n"
                               "1560 click AgreementToggle\n"
                               "1580 click SendButton\n";
    return Play(script, 1580 + kFramesForTheServer);
  }

  // Today's best as the game keeps it, and the pending record, from the data folder.
  json Prefs() const { return json::parse(ReadFile(data.path() / "prefs.json")); }

  // Added to the game's environment by Play.
  ChildProcess::Environment extraEnvironment;
  vorn_test::TempDir work;
  const fs::path gameContent = vorn_test::CopyContentWithoutOpening(work.path() / "content");
  vorn_test::TempDir data;
  vorn_test::TempDir serverFolder;
  ServerProcess server;
};

// The run starts from the menu; the hero jumps every `jumpEvery` frames.
std::string JumpingRun(int jumpEvery) {
  std::string script = "10 click PlayButton\n";
  for (int frame = 60; frame < 3000; frame += jumpEvery) {
    script += std::to_string(frame) + " key-down space\n";
    script += std::to_string(frame + 5) + " key-up space\n";
  }
  return script;
}

// Starts a run from the menu and, each time one ends, the next from the result screen.
std::string RunAfterRun(int frames) {
  std::string script;
  for (int frame = 10; frame < frames; frame += 60) {
    script += std::to_string(frame) + " click PlayButton\n";
    script += std::to_string(frame + 30) + " click ReplayButton\n";
  }
  return script;
}

// "Sending results: a@b, 111, 2026-12-23T10:00:00" gives 111.
int SentScore(const std::string& log, const std::string& email) {
  std::smatch match;
  const std::regex sent("Sending results: " + email + ", (\\d+), ");
  return std::regex_search(log, match, sent) ? std::stoi(match[1]) : -1;
}

TEST_F(LeaderboardEndToEndTest, AnAddressGivenAfterARunUploadsItsScoreAndShowsBothLists) {
  ASSERT_TRUE(server.Start()) << server.Log();
  SeedOtherPlayers();

  const GameRun run = AuthorizeAfterAShortRun();
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string log = run.Log();
  // The run ended before the player gave an address, and sent its result with an empty one.
  EXPECT_TRUE(log.find("Sending results: , ") != std::string::npos) << log;
  const int score = SentScore(log, kEmail);
  ASSERT_GT(score, 0) << log;

  EXPECT_EQ(server.StoredScoreOf(kEmail), score);
  EXPECT_EQ(Occurrences(server.Log(), "Stored result " + std::string(kEmail)), 1);

  // Both lists came, each with the player twelfth: the ten top rows without the player, then the
  // rows around the player (the eleventh and the player).
  EXPECT_EQ(run.LastScreen(), "leaderboard");
  EXPECT_EQ(Occurrences(log, "Setting up leaderboard 2, index of player - -1"), 2) << log;
  EXPECT_EQ(Occurrences(log, "setting up entry - " + std::string(kEmail)), 2) << log;
  EXPECT_EQ(Occurrences(log, "setting up entry - rival1@example.net"), 2) << log;
  EXPECT_EQ(Occurrences(log, "is view active? - True"), 2) << log;
  EXPECT_EQ(Prefs().value("saved_email", ""), kEmail);
  EXPECT_EQ(Prefs().value("saved_score", 0), score);
}

TEST_F(LeaderboardEndToEndTest, AResultLostWhileTheServerIsDownArrivesOnceAfterARestart) {
  ASSERT_TRUE(server.Start()) << server.Log();
  const GameRun first = AuthorizeAfterAShortRun();
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const int todaysBest = SentScore(first.Log(), kEmail);
  ASSERT_GT(todaysBest, 0) << first.Log();

  // With the server gone, runs in which the hero jumps now and then, until one beats the first.
  server.Stop();
  GameRun lost;
  int score = -1;
  for (const int jumpEvery : {90, 45, 120}) {
    lost = Play(JumpingRun(jumpEvery), 3000);
    ASSERT_EQ(lost.exitCode, 0) << lost.output;
    ASSERT_EQ(lost.LastScreen(), "result") << "the run did not end:\n" << lost.Log();
    score = SentScore(lost.Log(), kEmail);
    if (score > todaysBest) break;
  }
  ASSERT_GT(score, todaysBest) << "no run beat the first one; the scripts need other jumps";
  EXPECT_TRUE(lost.Log().find("Could not send results") != std::string::npos) << lost.Log();
  json prefs = Prefs();
  EXPECT_EQ(prefs.value("pending_email", ""), kEmail);
  EXPECT_EQ(prefs.value("pending_score", 0), score);
  EXPECT_TRUE(prefs.contains("pending_date"));

  // Both again. The game resends after 20 s of game time, which stands still on the result
  // screen, so the player keeps playing: a new run whenever one ends.
  const std::string record =
      std::string(kEmail) + " " + std::to_string(score) + " " + prefs.value("pending_date", "");
  ASSERT_TRUE(server.Start()) << server.Log();
  const GameRun resent = Play(RunAfterRun(3000), 3000);
  ASSERT_EQ(resent.exitCode, 0) << resent.output;
  ASSERT_GT(resent.trace.back().value("time", 0.0), 2 * 20.0) << "two resend periods of game time";
  const std::string log = resent.Log();
  EXPECT_NE(log.find("Have some pending data, trying to resend"), std::string::npos) << log;
  EXPECT_EQ(Occurrences(log, "Clear pending result"), 1) << log;
  EXPECT_EQ(Occurrences(server.Log(), "Stored result " + record), 1) << server.Log();
  EXPECT_EQ(Occurrences(server.Log(), "Already had result " + record), 0) << server.Log();
  EXPECT_GE(server.StoredScoreOf(kEmail), score);
  prefs = Prefs();
  for (const char* key : {"pending_email", "pending_score", "pending_date"})
    EXPECT_FALSE(prefs.contains(key)) << key;
}

// A lost fight ends the run like any other end: a result better than today's best goes to the
// server. The road is empty and the van quiet, so the hero reaches the fight without input and
// loses it by not tapping.
TEST_F(LeaderboardEndToEndTest, ALostFightEndsTheRunAndSendsItsBetterScore) {
  ASSERT_TRUE(server.Start()) << server.Log();
  // A player who gave his address on an earlier day.
  std::ofstream(data.path() / "prefs.json") << json{
      {"Tutorial", "WasShown"},
      {"saved_email", kEmail},
      {"saved_score", 5000},
      {"saved_score_date", "2020-01-01T10:00:00"}}.dump();
  vorn_test::ChaseRun road;
  road.UsePattern(vorn_test::Piece("Prefabs/Obstacles/Cones", 0, vorn_test::kTop));
  road.SetSetting("RunDistance", 60);

  const GameRun run = Play("10 click PlayButton\n", 1500 + kFramesForTheServer, road.content);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.LastScreen(), "result");
  const std::string log = run.Log();
  ASSERT_NE(log.find("STARTMINIGAME"), std::string::npos) << "the run never reached the fight";
  const int score = SentScore(log, kEmail);
  ASSERT_GT(score, 0) << log;
  EXPECT_NE(log.find("Succesfully sent new results"), std::string::npos) << log;
  EXPECT_EQ(server.StoredScoreOf(kEmail), score);
  EXPECT_EQ(Prefs().value("saved_score", 0), score);
}

// Returns the environment that preloads the write counter into the game (see KillAfterWrite.cpp).
ChildProcess::Environment KillAfterWrite(long write, const fs::path& writeLog) {
  const char* asan = std::getenv("ASAN_OPTIONS");
  // An instrumented game would refuse a preloaded library that comes before its runtime.
  const std::string asanOptions =
      (asan ? std::string(asan) + ":" : std::string()) + "verify_asan_link_order=0";
  ChildProcess::Environment environment = {{"LD_PRELOAD", KILL_AFTER_WRITE_LIBRARY},
                                           {"ASAN_OPTIONS", asanOptions},
                                           {"VORN_TEST_WRITE_LOG", writeLog.string()}};
  if (write > 0) environment.push_back({"VORN_TEST_KILL_AFTER_WRITE", std::to_string(write)});
  return environment;
}

// The game is killed right after each file write of a run's end in turn, from the write that
// stores the result as owed to the last one before the game would have quit; each time a restart
// sends what was owed, and the server ends with the run's result stored exactly once.
TEST_F(LeaderboardEndToEndTest, AKillAfterAnyWriteOfARunsEndLosesNoResultAndSendsItOnce) {
  ASSERT_TRUE(server.Start()) << server.Log();
  // A player of an earlier day: the run of seed 5 without input beats today's best, 0.
  const auto startAs = [&](const std::string& email) {
    for (const auto& entry : fs::directory_iterator(data.path())) fs::remove_all(entry.path());
    std::ofstream(data.path() / "prefs.json") << json{{"Tutorial", "WasShown"},
                                                      {"saved_email", email},
                                                      {"saved_score", 5000},
                                                      {"saved_score_date", "2020-01-01T10:00:00"}}
                                                     .dump();
  };
  const std::string run = "10 click PlayButton\n";
  // The run ends within 1400 frames; loopback answers take a few.
  const int frames = 1700;
  // 30 s of game time on the menu, where it runs: the resend waits 20. No run ends there, so
  // nothing else is sent.
  const int restartFrames = 1800;

  // A run that is not killed numbers the writes: the first that holds the owed result is the
  // first of the run's end.
  const fs::path writeLog = work.path() / "writes.txt";
  startAs("whole@example.org");
  extraEnvironment = KillAfterWrite(0, writeLog);
  const GameRun whole = Play(run, frames);
  ASSERT_EQ(whole.exitCode, 0) << whole.output;
  const int score = SentScore(whole.Log(), "whole@example.org");
  ASSERT_GT(score, 0) << whole.Log();
  long first = 0, last = 0;
  std::ifstream writes(writeLog);
  long number = 0;
  std::string file;
  int pending = 0;
  while (writes >> number >> file >> pending) {
    if (pending && first == 0) first = number;
    last = number;
  }
  ASSERT_GT(first, 0) << ReadFile(writeLog);
  EXPECT_EQ(Occurrences(server.Log(), "Stored result whole@example.org "), 1) << server.Log();

  for (long write = first; write <= last; ++write) {
    const std::string email = "killed" + std::to_string(write) + "@example.org";
    startAs(email);
    extraEnvironment = KillAfterWrite(write, work.path() / "ignored.txt");
    const GameRun killed = Play(run, frames);
    ASSERT_EQ(killed.exitCode, -1) << "not killed after write " << write << ": " << killed.output;
    extraEnvironment.clear();
    const GameRun restarted = Play("", restartFrames);
    ASSERT_EQ(restarted.exitCode, 0) << restarted.output;
    EXPECT_EQ(Occurrences(server.Log(), "Stored result " + email + " "), 1)
        << "killed after write " << write << " of " << first << ".." << last << "\n"
        << restarted.Log();
    EXPECT_EQ(server.StoredScoreOf(email), score) << "killed after write " << write;
    EXPECT_FALSE(Prefs().contains("pending_email")) << "killed after write " << write;
  }
}

}  // namespace
