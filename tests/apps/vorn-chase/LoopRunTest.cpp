// A whole loop of the real game scene through scripts, read back from the trace: the run, the
// fight cutscene at the run distance, the fight, the fall from the van, the dialog and the next
// level. The game repeats itself for the same seed and input, so each step's script is written
// from the trace of a run that stopped just before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "tests/apps/vorn-chase/ChaseRun.h"

namespace {

using vorn_test::ChaseRun;
using vorn_test::Entry;
using vorn_test::kTop;
using vorn_test::Piece;
using vorn_test::Trace;

constexpr int kRunDistance = 60;
// Frames between two fight taps, and where they land (fractions of the screen).
constexpr long long kTapEvery = 6;
constexpr float kTapY = 0.3f;

long long Frame(const Entry& e) {
  return e["frame"].get<long long>();
}
bool Fighting(const Entry& e) {
  return !e["fight"].is_null();
}
bool ChoiceOpen(const Entry& e) {
  return !e["dialog"].is_null() && !e["dialog"]["answers"].empty();
}
bool Playing(const Entry& e, const char* sound) {
  const auto& playing = e["playing"];
  return std::find(playing.begin(), playing.end(), sound) != playing.end();
}

// Taps the left and the right half in turn, from frame `from` to frame `to`.
std::string AlternateTaps(long long from, long long to, bool startLeft = true) {
  std::string script;
  bool left = startLeft;
  for (long long frame = from; frame < to; frame += kTapEvery, left = !left) {
    script += std::to_string(frame) + " touch-began 0 " + (left ? "0.25 " : "0.75 ") +
              std::to_string(kTapY) + "\n";
    script += std::to_string(frame + 2) + " touch-ended 0\n";
  }
  return script;
}

struct LoopRunTest : testing::Test {
  // An empty road but for cones on the top line, a quiet van and a short loop.
  LoopRunTest() {
    chase.UsePattern(Piece("Prefabs/Obstacles/Cones", 0, kTop));
    chase.SetSetting("RunDistance", kRunDistance);
  }

  // The first frame a fight is on, from a run without input.
  long long FightStart() {
    const Trace before = chase.Run("", 1500);
    const Entry* fight = before.First(Fighting);
    return fight ? Frame(*fight) : -1;
  }

  // The taps that win the first fight (alternating, stopping when it is over), and the frame it
  // is over; an empty script and -1 when the fight was not won.
  std::pair<std::string, long long> WinTheFirstFight(long long fightFrom) {
    const Trace fought = chase.Run(AlternateTaps(fightFrom, fightFrom + 1200), fightFrom + 1500);
    const Entry* over =
        fought.First([&](const Entry& e) { return Frame(e) > fightFrom && !Fighting(e); });
    if (!over || over->at("screen") == "result") return {"", -1};
    return {AlternateTaps(fightFrom, Frame(*over)), Frame(*over)};
  }

  ChaseRun chase;
};

TEST_F(LoopRunTest, AWonFightLeadsThroughTheDialogIntoTheNextLevelAndLocation) {
  const long long fightFrom = FightStart();
  ASSERT_GT(fightFrom, 0) << "no fight within 25 s";

  // The fight, won by alternating taps; the taps stop when it is over.
  const auto [taps, fightTo] = WinTheFirstFight(fightFrom);
  ASSERT_GT(fightTo, 0) << "the taps did not win the fight";

  // The dialog: the first choice tapped through its button, the second left to the timer.
  const Trace falling = chase.Run(taps, fightTo + 900);
  const Entry* firstChoice = falling.First(ChoiceOpen);
  ASSERT_NE(firstChoice, nullptr) << "no dialog after the fight";
  const long long clickAt = Frame(*firstChoice) + 40;
  const Trace trace =
      chase.Run(taps + std::to_string(clickAt) + " click Answer1\n", clickAt + 4200);
  ASSERT_EQ(trace.outcome.exitCode, 0) << trace.outcome.output;

  // The cutscene starts at the run distance and opens the fight.
  const Entry* cutscene = trace.First([](const Entry& e) {
    return e["screen"] == "intro" && !e["hero"].is_null() && e["time"] > 1.0;
  });
  ASSERT_NE(cutscene, nullptr);
  EXPECT_GE(cutscene->at("hero")["CurrentLoopDistanceProgress"].get<float>(), kRunDistance);
  EXPECT_EQ(trace.First(Fighting)->at("screen"), "minigame");

  // Every tap of the fight scored with its chain: 15, 20, 25, ... from the first alternate tap.
  int scoreBefore = trace.AtFrame(fightFrom)->at("score");
  int hits = 0;
  for (long long frame = fightFrom + 1; frame < fightTo; ++frame) {
    const Entry& e = *trace.AtFrame(frame);
    const int score = e["score"];
    if (score > scoreBefore) {
      EXPECT_EQ(score - scoreBefore, 15 + 5 * hits) << "hit " << hits << " at frame " << frame;
      EXPECT_EQ(e["fight"]["hitChain"], hits + 1);
      ++hits;
    }
    scoreBefore = score;
  }
  EXPECT_GT(hits, 3);
  EXPECT_EQ(trace.AtFrame(fightTo)->at("screen"), "minigame") << "the fight was lost";

  // Two exchanges: the tapped answer, then the missed choice.
  const Entry* tapped = trace.AtFrame(clickAt + 2);
  EXPECT_TRUE(Playing(*tapped, "SuccessDialogShort") || Playing(*tapped, "SuccessDialogFull"));
  const Entry* second =
      trace.First([](const Entry& e) { return ChoiceOpen(e) && e["dialog"]["exchange"] == 2; });
  ASSERT_NE(second, nullptr);
  EXPECT_NE(trace.First([&](const Entry& e) {
    return Frame(e) > Frame(*second) && Playing(e, "DialogMissedChoice");
  }),
            nullptr)
      << "the second choice was left to the timer";

  // Back on the road: level 1 in another location, the loop counted, patterns coming again.
  const Entry* back = trace.First(
      [&](const Entry& e) { return Frame(e) > Frame(*second) && e["screen"] == "gameplay"; });
  ASSERT_NE(back, nullptr) << "the run did not resume after the dialog";
  EXPECT_EQ(back->at("Level")["CurrentLevel"], 1);
  EXPECT_NE(back->at("Level")["Location"], "Center");
  EXPECT_EQ(back->at("hero")["CurrentLoop"], 1);
  EXPECT_NE(
      trace.First([&](const Entry& e) { return Frame(e) > Frame(*back) && e["obstacles"] > 0; }),
      nullptr)
      << "spawning did not restart";
}

TEST_F(LoopRunTest, AFightWithoutTapsIsLostAndEndsTheRun) {
  const long long fightFrom = FightStart();
  ASSERT_GT(fightFrom, 0);
  const Trace trace = chase.Run("", fightFrom + 1200);
  ASSERT_EQ(trace.outcome.exitCode, 0) << trace.outcome.output;
  const Entry* result = trace.First([](const Entry& e) { return e["screen"] == "result"; });
  ASSERT_NE(result, nullptr) << "the lost fight did not end the run";
  const Entry& lastOfFight = *trace.AtFrame(Frame(*result) - 1);
  ASSERT_TRUE(Fighting(lastOfFight));
  EXPECT_EQ(lastOfFight["fight"]["stayHp"], lastOfFight["fight"]["maxHp"]);
  EXPECT_LT(lastOfFight["fight"]["stayTime"].get<float>(), 0);
  EXPECT_NE(
      trace.First([&](const Entry& e) { return Frame(e) > fightFrom && Playing(e, "Defeat"); }),
      nullptr);
  EXPECT_EQ(trace.entries.back()["Level"]["CurrentLevel"], 0);
  EXPECT_EQ(trace.entries.back()["screen"], "result");
}

// A pause in the fight or in the dialog holds its clock and its music, and resume returns to it.
// Each is paused in a run of its own: a pause in the fight lets some taps go unanswered.
TEST_F(LoopRunTest, APauseInTheFightOrTheDialogReturnsToItWithItsMusic) {
  const long long fightFrom = FightStart();
  ASSERT_GT(fightFrom, 0);
  const auto [taps, fightTo] = WinTheFirstFight(fightFrom);
  ASSERT_GT(fightTo, 0);
  const Trace falling = chase.Run(taps, fightTo + 900);
  const Entry* choice = falling.First(ChoiceOpen);
  ASSERT_NE(choice, nullptr);

  struct Case {
    const char* screen;
    const char* button;
    long long pauseAt;  // between two fight taps, so the click is the only input of its frames
    const char* music;
    const char* clock;
    const char* clockKey;
  };
  for (const Case& c : {Case{"minigame", "FightPauseButton", fightFrom + 93, "FightMinigameTheme",
                             "fight", "stayTime"},
                        Case{"dialog", "DialogPauseButton", Frame(*choice) + 30, "MainTheme",
                             "dialog", "timeLeft"}}) {
    const std::string script = taps + std::to_string(c.pauseAt) + " click " + c.button + "\n" +
                               std::to_string(c.pauseAt + 60) + " click ResumeButton\n";
    const Trace trace = chase.Run(script, c.pauseAt + 90);
    ASSERT_EQ(trace.outcome.exitCode, 0) << trace.outcome.output;
    const Entry& before = *trace.AtFrame(c.pauseAt);
    const Entry& paused = *trace.AtFrame(c.pauseAt + 30);
    const Entry& stillPaused = *trace.AtFrame(c.pauseAt + 50);
    const Entry& resumed = *trace.AtFrame(c.pauseAt + 63);
    EXPECT_EQ(before["screen"], c.screen);
    EXPECT_EQ(paused["screen"], "pause") << c.button;
    EXPECT_FALSE(Playing(paused, c.music)) << c.button;
    EXPECT_TRUE(Playing(paused, "MenuTheme")) << c.button;
    EXPECT_EQ(paused["time"], stillPaused["time"]) << c.button << ": the game's clock stands";
    EXPECT_EQ(paused[c.clock][c.clockKey], stillPaused[c.clock][c.clockKey]) << c.button;
    EXPECT_EQ(resumed["screen"], c.screen) << c.button;
    EXPECT_TRUE(Playing(resumed, c.music)) << c.button;
    EXPECT_FALSE(Playing(resumed, "MenuTheme")) << c.button;
    EXPECT_LT(trace.entries.back()[c.clock][c.clockKey], resumed[c.clock][c.clockKey])
        << c.button << ": the clock goes on after the pause";
  }
}

}  // namespace
