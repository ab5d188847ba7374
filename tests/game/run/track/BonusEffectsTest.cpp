/*
 * Checks the step from a bonus type to a ready command: GetCommand looks up the combination asset
 * for the type and builds the matching effect class over it. With no such asset it returns null
 * and logs the reason, so callers have to handle null.
 */
#include "game/run/track/BonusEffects.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "tests/support/TempContent.h"
#include "game/run/track/Command.h"
#include "game/run/track/CommandChangeScore.h"
#include "game/run/track/CommandFlash.h"
#include "game/run/track/CommandStrongman.h"

namespace {

TEST(BonusEffects, BuildsEachEffectOverItsCombination) {
  engine::Application app;
  struct Case {
    BonusCommand type;
    bool (*isRightClass)(const Command&);
  };
  // Each type is paired with a cast to the class expected for it. The cast gives null for another
  // class, and the double negation turns the pointer into a bool.
  const Case cases[] = {
      {BonusCommand::Money,
       [](const Command& c) { return !!dynamic_cast<const CommandChangeScore*>(&c); }},
      {BonusCommand::Rage,
       [](const Command& c) { return !!dynamic_cast<const CommandStrongman*>(&c); }},
      {BonusCommand::Speed,
       [](const Command& c) { return !!dynamic_cast<const CommandFlash*>(&c); }}};
  for (const Case& c : cases) {
    // A new capture for each case, so a log line from an earlier type cannot satisfy the check.
    engine::LogCapture log;
    const auto cmd = BonusEffects::GetCommand(c.type);
    ASSERT_NE(cmd, nullptr) << ToString(c.type);
    EXPECT_TRUE(c.isRightClass(*cmd)) << ToString(c.type);
    EXPECT_EQ(cmd->asset->Command, c.type);
    EXPECT_TRUE(log.Contains(fmt::format("GetCommand {}, combinations: 3", ToString(c.type))));
  }
}

TEST(BonusEffects, AnEffectWithoutItsCombinationIsNotBuiltAndSaysWhy) {
  // Declared before the application, so the replacement content is in place when the application
  // starts and outlives it. It holds a combination for Speed alone, which leaves Money and the
  // value 7 without one.
  testing_support::TempContent content;
  content.Write("Old/Combos/Speed.json",
                R"({"type": "BonusCombination", "fields": {"Command": "Speed", "Duration": 4}})");
  engine::Application app;
  engine::LogCapture log;
  EXPECT_EQ(BonusEffects::GetCommand(BonusCommand::Money), nullptr);
  EXPECT_TRUE(
      log.Contains("No bonus combination for Money under Old/Combos: the bonus starts no effect"));
  EXPECT_EQ(BonusEffects::GetCommand(static_cast<BonusCommand>(7)), nullptr);
  ASSERT_NE(BonusEffects::GetCommand(BonusCommand::Speed), nullptr);
  // The 4 comes from the JSON written above, which shows that the replaced content was read.
  EXPECT_EQ(BonusEffects::GetCommand(BonusCommand::Speed)->Duration, 4);
}

}  // namespace
