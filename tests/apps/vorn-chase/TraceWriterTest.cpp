// The trace of a scripted run is the same byte for byte for the same seed and script; its hash
// guards the game's behaviour. When a change alters the game on purpose, put the new hash here in
// the same commit and say why.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/apps/vorn-chase/ChaseRun.h"

namespace {

using vorn_test::ChaseRun;
using vorn_test::Trace;

constexpr std::uint64_t kGoldenTraceHash = 0xc8529eafd96e4025;

// A few moves, jumps, touches on each side and a pause over 7.5 s of the real game scene. The run
// must not end within it: the end of a run logs the wall-clock date of the result.
constexpr long long kFrames = 450;
constexpr const char* kScript = R"(60 key-down w
90 key-up w
2s key-down space
2.1s key-up space
150 touch-began 0 0.2 0.9
200 touch-ended 0
4s key-down s
5s key-up s
330 touch-began 1 0.8 0.5
332 touch-ended 1
5.5s click PauseButton
6s click ResumeButton
)";

std::uint64_t Fnv1a(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

std::string TraceText(ChaseRun& chase) {
  const Trace trace = chase.Run(kScript, kFrames, 7);
  EXPECT_EQ(trace.outcome.exitCode, 0) << trace.outcome.output;
  EXPECT_EQ(trace.First([](const vorn_test::Entry& e) { return e["screen"] == "result"; }), nullptr)
      << "the golden run ended; shorten it or change its script";
  std::ifstream in(chase.dir.path() / "trace.jsonl", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(TraceWriter, TheSameSeedAndScriptGiveTheSameTrace) {
  ChaseRun chase;
  const std::string first = TraceText(chase);
  const std::string second = TraceText(chase);
  EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), kFrames) << "one entry a frame";
  EXPECT_TRUE(first == second) << "the two runs differ";
  EXPECT_EQ(Fnv1a(first), kGoldenTraceHash) << fmt::format(
      "the game's trace changed; if on purpose, the new hash is 0x{:016x}", Fnv1a(first));
}

}  // namespace
