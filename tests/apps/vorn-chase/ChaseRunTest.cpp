// End-to-end runs of the real game scene through scripts, read back from the trace.
#include <gtest/gtest.h>

#include <string>

#include "tests/apps/vorn-chase/ChaseRun.h"

namespace {

using vorn_test::ChaseRun;
using vorn_test::Entry;
using vorn_test::kBottom;
using vorn_test::kMiddle;
using vorn_test::kTop;
using vorn_test::Piece;
using vorn_test::Trace;

// Callers test this before they read hero fields, because the hero can be null in an entry and
// reading a number from null would fail. The screen check alone is not enough.
bool InRun(const Entry& e) {
  return e["screen"] == "gameplay" && !e["hero"].is_null();
}
// The value must be present and numeric, so callers need an entry that has a hero. That includes
// the result screen, where the tests still read the final values.
float Hero(const Entry& e, const char* value) {
  return e["hero"][value].get<float>();
}

// The first frame the hero crashes: the slow-down drops Speed below 1.
const Entry* FirstCrash(const Trace& trace) {
  // InRun comes first so that Hero is not evaluated on an entry without a hero. The result is null
  // when no frame matches, and it points into the trace, which must outlive it.
  return trace.First([](const Entry& e) { return InRun(e) && Hero(e, "Speed") < 1; });
}

// The cones stand off the middle line, so a hero without input passes them and the run lasts all
// 900 frames.
TEST(ChaseRun, TheRunStartsFromTheMenuAndPatternsChain) {
  ChaseRun chase;
  chase.UsePattern(Piece("Prefabs/Obstacles/Cones", 0, kTop));
  const Trace trace = chase.Run("", 900);
  ASSERT_EQ(trace.outcome.exitCode, 0) << trace.outcome.output;
  EXPECT_EQ(trace.AtFrame(9)->at("screen"), "menu") << "the menu is up until play is pressed";
  const Entry& last = trace.entries.back();
  ASSERT_TRUE(InRun(last));
  EXPECT_GT(Hero(last, "DistanceProgress"), 140.0f);
  EXPECT_GT(last["score"].get<int>(), 140);
  // Each pattern holds one obstacle: the count rises again every time the next one comes.
  int arrivals = 0;
  // Only rises count, so an obstacle leaving adds nothing: counts of 0, 1, 1, 0, 1 give two
  // arrivals. The loop starts at 1 because each entry is compared with the one before it.
  for (size_t i = 1; i < trace.entries.size(); ++i)
    if (trace.entries[i]["obstacles"] > trace.entries[i - 1]["obstacles"]) ++arrivals;
  EXPECT_GE(arrivals, 4);
}

// The game's Settings: what a crash takes off the chase progress.
constexpr float kCrashPenalty = 0.07f;

bool Playing(const Entry& entry, const std::string& sound) {
  for (const auto& name : entry.at("playing"))
    if (name == sound) return true;
  return false;
}

// Cones on the middle line are hit without any input, so the empty script is enough to cause the
// crash.
TEST(ChaseRun, ACrashSlowsTheRoadAndCutsProgress) {
  ChaseRun chase;
  chase.UsePattern(Piece("Prefabs/Obstacles/Cones", 0, kMiddle));
  const Trace trace = chase.Run("", 600);
  const Entry* crash = FirstCrash(trace);
  ASSERT_NE(crash, nullptr) << trace.outcome.output;
  const Entry& before = *trace.AtFrame(crash->at("frame").get<long long>() - 1);
  // One frame of ordinary drift is applied before the penalty. From a progress of 0.5 the expected
  // value is 0.5 * 299/300 - 0.07, about 0.428, give or take 0.01.
  EXPECT_NEAR(Hero(*crash, "Progress"), Hero(before, "Progress") * (1 - 1.0f / 300) - kCrashPenalty,
              0.01f);
  EXPECT_LT(Hero(*crash, "Speed"), 0.05f);
  EXPECT_TRUE(Playing(*crash, "Crash")) << "heard in the frame of the hit";
  // Back to full speed after the 1.5 s of slow-down.
  const long long recovered = crash->at("frame").get<long long>() + 95;
  // At 60 frames a second 1.5 s is 90 frames, so looking 95 frames later leaves five to spare. The
  // next cones must not be reached before then, or the speed would be down again.
  EXPECT_FLOAT_EQ(Hero(*trace.AtFrame(recovered), "Speed"), 1.0f);
}

// The first run only finds the frame of the crash and the second repeats it with a jump, so both
// runs must play out identically up to the key press.
TEST(ChaseRun, ATrickOverAnObstaclePaysItsScoreTrigger) {
  ChaseRun chase;
  chase.UsePattern(Piece("Prefabs/Obstacles/Cones", 0, kMiddle));
  const Trace straight = chase.Run("", 600);
  const Entry* crash = FirstCrash(straight);
  ASSERT_NE(crash, nullptr) << straight.outcome.output;
  // The same run with a jump a moment before the hero would hit the cones.
  const long long jump = crash->at("frame").get<long long>() - 14;
  // With a crash at frame 200, space goes down at 186 and up at 188, and the run ends at 246. That
  // is 46 frames past the old crash, enough to show that it no longer happens.
  const Trace trace = chase.Run(
      std::to_string(jump) + " key-down space\n" + std::to_string(jump + 2) + " key-up space\n",
      jump + 60);
  EXPECT_TRUE(trace.Logged("ScoreTrigger")) << trace.outcome.output;
  EXPECT_EQ(FirstCrash(trace), nullptr);
  EXPECT_TRUE(trace.First([](const Entry& e) { return InRun(e) && e["hero"]["isTrick"]; }));
  // The score also grows with the distance, so the whole units covered are subtracted to leave
  // what was earned otherwise. At a distance of 57.8 the score must be at least 67.
  const int distanceScore = static_cast<int>(Hero(trace.entries.back(), "DistanceProgress"));
  EXPECT_GE(trace.entries.back()["score"].get<int>(), distanceScore + 10) << "the cones pay 10";
}

// The first coin lies on the line the hero keeps without input, and the second lies off it, so one
// run shows both outcomes.
TEST(ChaseRun, AMoneyBonusPaysAndAMissedOneCounts) {
  ChaseRun chase;
  chase.UsePattern(Piece("Prefabs/Bonuses/Money", 0, kMiddle) + ", " +
                   Piece("Prefabs/Bonuses/Money", 2, kTop));
  const Trace trace = chase.Run("", 600);
  const Entry* paid = trace.First([](const Entry& e) {
    return InRun(e) && e["score"].get<int>() >= 25 + static_cast<int>(Hero(e, "DistanceProgress"));
  });
  ASSERT_NE(paid, nullptr) << trace.outcome.output;
  const Entry* missed =
      trace.First([](const Entry& e) { return InRun(e) && e["hero"]["LostMoney"] == 1; });
  ASSERT_NE(missed, nullptr);
  EXPECT_GT(missed->at("frame"), paid->at("frame")) << "the missed coin counts once it is gone";
}

// All three coins lie off the middle line, so the idle hero collects none and the third loss
// reaches the limit set below.
TEST(ChaseRun, TheThirdMissedMoneyEndsTheRun) {
  ChaseRun chase;
  chase.UsePattern(Piece("Prefabs/Bonuses/Money", 0, kTop) + ", " +
                   Piece("Prefabs/Bonuses/Money", 1, kTop) + ", " +
                   Piece("Prefabs/Bonuses/Money", 2, kBottom));
  chase.SetSetting("MoneyLostPerLoop", 3);
  const Trace trace = chase.Run("", 600);
  const Entry* over = trace.First([](const Entry& e) { return e["screen"] == "result"; });
  ASSERT_NE(over, nullptr) << trace.outcome.output;
  EXPECT_EQ(over->at("hero")["LostMoney"], 3);
  EXPECT_TRUE(Playing(*over, "MoneyLost"));
  // The frame just before the result screen is still gameplay, so the third loss ends the run with
  // no standstill in between.
  EXPECT_TRUE(InRun(*trace.AtFrame(over->at("frame").get<long long>() - 1)));
  EXPECT_TRUE(trace.Logged("Trying to send data after game end"));
}

TEST(ChaseRun, ProgressAtZeroEndsTheRun) {
  ChaseRun chase;
  chase.UsePattern(Piece("Prefabs/Obstacles/Cones", 0, kMiddle));
  chase.SetSetting("CrashPenalty", 0.25);  // a few crashes are enough to let the van get away
  const Trace trace = chase.Run("", 900);
  const Entry* over = trace.First([](const Entry& e) { return e["screen"] == "result"; });
  ASSERT_NE(over, nullptr) << trace.outcome.output;
  EXPECT_LE(Hero(*over, "Progress"), 0.0f);
  EXPECT_FLOAT_EQ(Hero(*over, "SpeedMultiplyer"), 0.0f);
  // From the frame the van got away to the result screen the run stands still; the van's escape
  // is heard.
  const Entry* escaped =
      trace.First([](const Entry& e) { return InRun(e) && Hero(e, "Progress") <= 0; });
  ASSERT_NE(escaped, nullptr);
  EXPECT_TRUE(Playing(*escaped, "VanGotAway"));
  for (const Entry& e : trace.entries) {
    // The window includes the frame of the escape and excludes the first result frame, where the
    // screen has already changed.
    if (e["frame"] < escaped->at("frame") || e["frame"] >= over->at("frame")) continue;
    EXPECT_EQ(e["score"], escaped->at("score")) << e["frame"];
    EXPECT_FLOAT_EQ(Hero(e, "SpeedMultiplyer"), 0.0f) << e["frame"];
    EXPECT_FLOAT_EQ(Hero(e, "DistanceProgress"), Hero(*escaped, "DistanceProgress")) << e["frame"];
  }
  // Frames are still traced after the result screen appears, so an equal time in the last entry
  // shows that the game clock has halted.
  const double stoppedAt = over->at("time");
  EXPECT_EQ(trace.entries.back()["time"], stoppedAt) << "the game stops";
}

TEST(ChaseRun, TheShawarmaRunProtectsThePullsBonusesInAndEndsOnTime) {
  ChaseRun chase;
  std::string pieces = Piece("Prefabs/Bonuses/Shawarma", -4, kMiddle);
  // Cones come at 2, 6, 10 and 14 on the hero's line, each followed one unit later by a coin that
  // alternates between bottom and top. Without the effect he would hit the cones and miss the
  // coins.
  for (int i = 0; i < 4; ++i)
    pieces += ", " + Piece("Prefabs/Obstacles/Cones", 2.0f + 4 * i, kMiddle) + ", " +
              Piece("Prefabs/Bonuses/Money", 3.0f + 4 * i, i % 2 ? kTop : kBottom);
  chase.UsePattern(pieces, 90);  // long enough that no bonus is made during the effect
  const Trace trace = chase.Run("", 1200);
  const Entry* start =
      trace.First([](const Entry& e) { return InRun(e) && e["hero"]["isFlashing"]; });
  ASSERT_NE(start, nullptr) << trace.outcome.output;
  // This has to be an assertion that stops the test, because the next line indexes the first
  // command.
  ASSERT_EQ(start->at("hero")["commands"].size(), 1u);
  EXPECT_EQ(start->at("hero")["commands"][0]["Command"], "Speed");
  // The countdown runs once the start animation has handed the hero his speed.
  const Entry* ticking = trace.First([](const Entry& e) {
    return InRun(e) && !e["hero"]["commands"].empty() &&
           e["hero"]["commands"][0]["TimeStay"].get<float>() < 6;
  });
  ASSERT_NE(ticking, nullptr);
  // Frames before the effect are not flashing either, so the search must skip everything up to its
  // start.
  const Entry* end = trace.First([&](const Entry& e) {
    return e["frame"] > start->at("frame") && InRun(e) && !e["hero"]["isFlashing"];
  });
  ASSERT_NE(end, nullptr);
  // The first ticking frame has already lost one step, so 1/60 is added back below. The tolerance
  // of 0.05 s is three frames.
  const double tickingFor = end->at("time").get<double>() - ticking->at("time").get<double>();
  EXPECT_NEAR(tickingFor + 1.0 / 60, 6.0, 0.05) << "the effect lasts its Duration";
  EXPECT_TRUE(end->at("hero")["commands"].empty());
  // Meanwhile the cones on his way were knocked aside and the coins off his line pulled in.
  for (const Entry& e : trace.entries) {
    if (e["frame"] >= start->at("frame") && e["frame"] < end->at("frame")) {
      // A crash would drop the speed, so full speed in every frame of the effect shows that none
      // of the cones stopped him.
      EXPECT_FLOAT_EQ(Hero(e, "Speed"), 1.0f) << "frame " << e["frame"];
    }
  }
  const int distanceScore = static_cast<int>(Hero(*end, "DistanceProgress"));
  // The four coins at 25 each make up 100 of the 110 points required above the distance.
  EXPECT_GE(end->at("score").get<int>(), distanceScore + 10 + 4 * 25);
  EXPECT_EQ(end->at("hero")["LostMoney"], 0);
}

TEST(ChaseRun, PauseFreezesEverythingAndResumeRestoresTheRunAndItsMusic) {
  ChaseRun chase;
  chase.UsePattern(Piece("Prefabs/Obstacles/Cones", 0, kTop));
  // The samples at 110 and 190 lie ten frames inside the pause at either end, clear of both
  // clicks.
  const Trace trace = chase.Run("100 click PauseButton\n200 click ResumeButton\n", 260);
  const Entry& paused = *trace.AtFrame(110);
  const Entry& later = *trace.AtFrame(190);
  EXPECT_EQ(paused["screen"], "pause");
  EXPECT_EQ(paused["playing"], Entry::parse(R"(["MenuTheme"])"));
  for (const char* key : {"time", "score", "hero", "obstacles"})
    EXPECT_EQ(later[key], paused[key]) << key;
  const Entry& resumed = trace.entries.back();
  EXPECT_EQ(resumed["screen"], "gameplay");
  // The whole list is compared, so the menu music must have stopped as well as the main theme
  // started.
  EXPECT_EQ(resumed["playing"], Entry::parse(R"(["MainTheme"])"));
  EXPECT_GT(resumed["time"].get<double>(), paused["time"].get<double>());
}

// Home and replay leave the run the same way: the score goes into the record first.
class LeavingTheRun : public testing::TestWithParam<const char*> {};

// Ten coins on the hero's line give up to 250 points, and the distance adds the rest of the 300
// needed.
TEST_P(LeavingTheRun, BooksTheScoreIntoStarsBestAndOverallResults) {
  ChaseRun chase;
  std::string coins;
  for (int i = 0; i < 10; ++i)
    coins += (i ? ", " : "") + Piece("Prefabs/Bonuses/Money", i - 5.0f, kMiddle);
  chase.UsePattern(coins);
  const Trace trace =
      chase.Run(std::string("400 click PauseButton\n430 click ") + GetParam() + "\n", 460);
  // Frame 420 lies between the pause and the click that leaves, so this score is final but not yet
  // booked.
  const Entry& before = *trace.AtFrame(420);
  const int score = before["score"];
  ASSERT_GE(score, 300) << "enough for the first best-result milestone";
  ASSERT_LT(score, 1000);
  EXPECT_EQ(before["record"]["Stars"], 2);
  const Entry& after = trace.entries.back();
  // Home opens on the menu; replay goes straight into a new run, which counts from zero.
  const bool replay = GetParam() == std::string("ReplayButton");
  EXPECT_EQ(after["screen"], replay ? "gameplay" : "menu");
  EXPECT_LT(after["score"].get<int>(), replay ? 60 : 1) << "a new run starts from zero";
  EXPECT_EQ(after["record"]["bestResult"], score);
  // The overall result adds up scores, so equality also shows that the score was booked once: a
  // second booking of 400 would give 800.
  EXPECT_EQ(after["record"]["overallResult"], score);
  EXPECT_EQ(after["record"]["Stars"], 3) << "one best-result milestone, no overall one";
  EXPECT_TRUE(std::filesystem::exists(chase.dir.path() / "data1" / "Save.save"));
}

// The button name becomes the suffix of the test name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Buttons, LeavingTheRun, testing::Values("HomeButton", "ReplayButton"),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
