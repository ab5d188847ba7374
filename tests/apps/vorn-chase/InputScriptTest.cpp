// The script of a headless run: a broken line stops the run before it starts and is named.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/apps/vorn-chase/GameProcess.h"

namespace {

using vorn_test::Outcome;
using vorn_test::RunExecutable;
using vorn_test::TempDir;

// One bad script line and the error it must cause. `name` becomes the suffix of the test's name,
// so it must be unique and hold only letters and digits.
struct BrokenScript {
  const char* name;
  const char* line;
  const char* mentions;
};

class InputScriptError : public testing::TestWithParam<BrokenScript> {};

TEST_P(InputScriptError, StopsTheRunAndNamesTheLine) {
  TempDir dir;
  const auto script = dir.path() / "run.txt";
  std::ofstream(script) << "# a comment line\n\n10 key-down w\n" << GetParam().line << "\n";
  const Outcome outcome =
      RunExecutable("--headless --frames 5 --script " + script.string() + " --trace " +
                    (dir.path() / "t.jsonl").string() + " --data-dir " + dir.path().string());
  // RunExecutable gives -1 for a game that a signal ended, so a crash cannot pass as a refusal.
  EXPECT_EQ(outcome.exitCode, 2) << outcome.output;
  // `mentions` has to follow the path and line number directly, but the message may go on after
  // it.
  EXPECT_NE(outcome.output.find(script.string() + ":4: " + GetParam().mentions), std::string::npos)
      << outcome.output;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptError,
    testing::Values(BrokenScript{"UnknownEvent", "12 jump", "unknown event 'jump'"},
                    BrokenScript{"FrameZero", "0 key-down w", "frames are whole numbers from 1"},
                    BrokenScript{"NegativeTime", "-1s key-up w", "a time cannot be negative"},
                    BrokenScript{"NotAFrame", "soon key-up w", "expected a frame number"},
                    BrokenScript{"OffScreen", "3 touch-began 0 1.5 0.5",
                                 "x (a fraction of the screen width) must lie in 0..1"},
                    BrokenScript{"NoKey", "3 key-down", "expected a key name"},
                    BrokenScript{"NoElement", "3 click", "expected the object name"},
                    BrokenScript{"Trailing", "3 key-up w now", "unexpected text after the event"},
                    // Numbers past what a frame counter or a finger holds, refused before they
                    // wrap to a frame or a finger that never comes.
                    BrokenScript{"HugeFrame", "12345678901234567890123456789012345678901234 key-down w",
                                 "'12345678901234567890123456789012345678901234' is past the last frame"},
                    BrokenScript{"HugeTime", "1e300s key-down w", "'1e300s' is past the last frame"},
                    BrokenScript{"HugeFinger", "3 touch-began 99999999999 0.5 0.5",
                                 "fingers are whole numbers from 0 to 2147483647"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(InputScript, TimesInSecondsAndClicksByNameDriveTheRun) {
  TempDir dir;
  const auto script = dir.path() / "run.txt";
  const auto trace = dir.path() / "t.jsonl";
  // 0.5 s is frame 30; the element is missing, which is logged and the run goes on.
  std::ofstream(script) << "0.5s click NoSuchButton\n";
  // With 40 frames and a trace entry every 10, the click's frame 30 falls on an entry, and the run
  // still has frames left after it.
  const Outcome outcome =
      RunExecutable("--headless --frames 40 --trace-every 10 --script " + script.string() +
                    " --trace " + trace.string() + " --data-dir " + dir.path().string());
  ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
  std::ifstream in(trace);
  std::string line;
  int entries = 0;
  bool warned = false;
  while (std::getline(in, line)) {
    ++entries;
    // The comma in the pattern keeps 30 from matching a longer number such as 300. The second
    // pattern is a raw string, so its backslashes are literal: they match the quotes as JSON
    // escapes them inside the trace line.
    if (line.find(R"("frame":30,)") != std::string::npos)
      warned = line.find(R"(no active UI element named \"NoSuchButton\" at frame 30)") !=
               std::string::npos;
  }
  EXPECT_EQ(entries, 4) << "one entry every 10 frames";
  EXPECT_TRUE(warned);
}

}  // namespace
