/*
 * Checks flags that combine member flags, FlagAll by "and", FlagAny by "or", with each member
 * optionally counted in reverse. The combination listens to its members, recomputes when one of
 * them changes or is added, and passes the result on to its own listeners. Removal and destruction
 * have to end that listening, which the last tests cover.
 */
#include "common/flags/MultiFlag.h"

#include "common/flags/FlagAll.h"
#include "common/flags/FlagAny.h"
#include "common/flags/SimpleFlag.h"

#include <gtest/gtest.h>

#include <vector>

namespace com::veltorn::common::flags {
namespace {

// The listener holds this, so a Fired must not be moved while the flag can still fire.
struct Fired {
  explicit Fired(IFlag<bool>& flag) {
    flag.AddListener([this](bool v) { values.push_back(v); }, false);
  }
  std::vector<bool> values;
};

TEST(MultiFlagTest, TheFirstMemberAlwaysFires) {
  FlagAll visible("Visible", true);
  EXPECT_TRUE(visible.Value());
  Fired fired(visible);
  SimpleFlag shown("shown", true), enabled("enabled", false);
  // The combined value is true before and after this call, yet the first member still causes a
  // firing.
  visible.AddFlag(shown, false);
  EXPECT_EQ(fired.values, std::vector<bool>{true});
  visible.AddFlag(enabled, false);
  EXPECT_EQ(fired.values, (std::vector<bool>{true, false}));
}

TEST(MultiFlagTest, FlagAnyFiresOnlyWhenTheCombinationChanges) {
  FlagAny any("any", false);
  auto& a = any.AddNewFlag("a", false, false);
  auto& b = any.AddNewFlag("b", false, false);
  Fired fired(any);
  a.Reverse();
  // With a already true the "or" stays true, so no second firing follows.
  b.Reverse();
  EXPECT_EQ(fired.values, std::vector<bool>{true});
}

TEST(MultiFlagTest, ReversedMembersCountWhileFalse) {
  struct Case {
    bool member, reverse, all, any;
  };
  for (const Case& c : {Case{false, true, true, true}, Case{true, true, false, false},
                        Case{true, false, true, true}}) {
    // The partners are neutral, true under "and" and false under "or", so the result depends on
    // the tested member alone.
    SimpleFlag member("m", c.member), alwaysTrue("t", true), alwaysFalse("f", false);
    FlagAll all("all", false);
    all.AddFlag(member, c.reverse).AddFlag(alwaysTrue, false);
    FlagAny any("any", false);
    any.AddFlag(member, c.reverse).AddFlag(alwaysFalse, false);
    EXPECT_EQ(all.Value(), c.all);
    EXPECT_EQ(any.Value(), c.any);
  }
}

TEST(MultiFlagTest, RemoveFlagTakesOnlyTheFirstOfTwinMembers) {
  FlagAll all("all", true);
  SimpleFlag twice("twice", false);
  all.AddFlag(twice, false).AddFlag(twice, false);
  all.RemoveFlag(twice);
  EXPECT_FALSE(all.Value());
  twice.Reverse();
  EXPECT_TRUE(all.Value());  // the remaining member still listens
  all.RemoveFlag(twice);
  all.RemoveFlag(twice);  // no member left: nothing happens
  EXPECT_TRUE(all.Value());
}

TEST(MultiFlagTest, RemoveAllFlagsKeepsTheValueUntilTheNextRecomputation) {
  FlagAll all("all", true);
  SimpleFlag off("off", false), on("on", true);
  all.AddFlag(off, false);
  all.RemoveAllFlags();
  EXPECT_FALSE(all.Value());
  off.Reverse();  // no longer a member
  EXPECT_FALSE(all.Value());
  Fired fired(all);
  // Adding a member recomputes from the current members: off is gone, so on alone turns the value
  // true.
  all.AddFlag(on, false);
  EXPECT_EQ(fired.values, std::vector<bool>{true});
}

TEST(MultiFlagTest, AMemberOutlivingTheFlagIsLeftAlone) {
  SimpleFlag member("member", false);
  { FlagAny("short", false).AddFlag(member, false); }
  // The temporary FlagAny is already destroyed; a listener left behind on member would be called
  // here on a dead object.
  member.Reverse();
  SUCCEED();
}

}  // namespace
}  // namespace com::veltorn::common::flags
