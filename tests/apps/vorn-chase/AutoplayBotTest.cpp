// The autoplay bot plays the real game headless well enough that a run reaches the first loop's
// fight: every seed here is one the bot once lost to missed coins or a shawarma run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "tests/apps/vorn-chase/GameProcess.h"

namespace {

using vorn_test::fs::path;

// Enough frames for a run that reaches the first loop's run distance (300 in the game's
// Settings) at the road's base speed (30 s) after the menu and the first run's tutorial, which
// holds the distance while its stages play; the fight opens there.
constexpr long long kFrames = 3000;
constexpr int kSeeds[] = {2, 6, 7, 14, 16, 18};

struct FirstRun {
  bool fought = false;  // the run reached the fight
  float farthest = 0;   // the loop distance reached before the first result screen
  int lostMoney = 0;
  std::string output;
};

FirstRun PlayFirstRun(int seed) {
  vorn_test::TempDir dir;
  const path trace = dir.path() / "trace.jsonl";
  FirstRun run;
  run.output = vorn_test::RunExecutable(
                   "--headless --autoplay --frames " + std::to_string(kFrames) + " --seed " +
                   std::to_string(seed) + " --data-dir " + (dir.path() / "data").string() +
                   " --trace " + trace.string() + " --trace-every 10")
                   .output;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json entry = nlohmann::json::parse(line);
    const std::string screen =
        entry["screen"].is_string() ? entry["screen"].get<std::string>() : "";
    if (screen == "result" || screen == "resultWithoutReward") break;
    if (screen == "minigame") {
      run.fought = true;
      break;
    }
    if (screen != "gameplay" || entry["hero"].is_null()) continue;
    run.farthest =
        std::max(run.farthest, entry["hero"]["CurrentLoopDistanceProgress"].get<float>());
    run.lostMoney = entry["hero"]["LostMoney"].get<int>();
  }
  return run;
}

TEST(AutoplayBotTest, FirstRunReachesTheFight) {
  std::vector<std::future<FirstRun>> runs;
  for (const int seed : kSeeds) runs.push_back(std::async(std::launch::async, PlayFirstRun, seed));
  for (size_t i = 0; i < runs.size(); ++i) {
    const FirstRun run = runs[i].get();
    EXPECT_TRUE(run.fought) << "seed " << kSeeds[i] << ": " << run.farthest
                            << " of the loop, lost money " << run.lostMoney << "\n"
        << run.output;
  }
}

}  // namespace
