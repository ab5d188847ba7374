// The fight on the real fight view: its start, the taps and their chain scores, the timer and its
// warning, and both ends.
#include "game/base/RunState.h"
#include "game/minigames/fight/Minigame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "tests/support/FightFixture.h"
#include "game/run/track/Bonus.h"
#include "game/run/track/Level.h"
#include "game/base/Popup.h"

namespace {

using testing_support::FightFixture;

// `fight` refers to the fight of the scene that the fixture first loads, so `scene` has to be
// declared before it. After ReloadScene fetch the fight anew with `scene.fight()`, as the web
// tests do.
struct MinigameTest : testing::Test {
  FightFixture scene;
  Minigame& fight = scene.fight();
  std::vector<bool> results;

  MinigameTest() {
    fight.OnMinigameFinished.Add([this](bool win) { results.push_back(win); });
  }
  // The pause flag is global and the test of ignored taps leaves it set; later fights would ignore
  // their taps.
  ~MinigameTest() override { RunState::paused = false; }

  int score() { return scene.run().stats().CurrentScore(); }
  // The score each tap paid.
  std::vector<int> ScoresOf(const std::vector<engine::Vec2>& taps) {
    std::vector<int> paid;
    for (engine::Vec2 tap : taps) {
      const int before = score();
      scene.Tap(tap);
      paid.push_back(score() - before);
    }
    return paid;
  }
  std::string text(const engine::Ref<engine::Text>& label) { return label->text; }
  // Counts the active robbers among all that the fight holds, to show that the others stay hidden.
  int shownRobbers() {
    return static_cast<int>(std::count_if(fight._robbers.begin(), fight._robbers.end(),
                                          [](auto& r) { return r->gameObject().activeSelf(); }));
  }
  void WinByTapping() {
    // Alternates from the left until the HP are gone. At the base damage of 10 the 100 HP take ten
    // taps, so the cap of 50 matters only when hits don't land.
    for (int tap = 0; tap < 50 && fight.stayHp.State() > 0; ++tap)
      scene.Tap(tap % 2 ? scene.Right() : scene.Left());
  }
};

TEST_F(MinigameTest, AFightStartsWithOneRobberHisHpAndTimeAndTheFightScreen) {
  // Any value but 0 would do: it lets the check below prove that the start of the fight reset the
  // progress.
  scene.run().hero().CurrentLoopDistanceProgress.SetState(42);
  fight.StartMiniGame();
  EXPECT_TRUE(Minigame::IsMinigame);
  EXPECT_TRUE(fight.View->activeSelf());
  EXPECT_EQ(shownRobbers(), 1);
  EXPECT_TRUE(fight.selectedRobber->gameObject().activeSelf());
  EXPECT_EQ(fight.stayHp.State(), FightFixture::kHp);
  EXPECT_EQ(fight.maxHp, FightFixture::kHp);
  EXPECT_EQ(text(fight.HpText), "100 HP");
  EXPECT_NEAR(fight.stayTime, FightFixture::kSeconds, 0.02f);
  EXPECT_TRUE(scene.group("Minigame").activeSelf());
  EXPECT_TRUE(scene.Playing("FightMinigameTheme"));
  EXPECT_FALSE(scene.Playing("MainTheme"));
  EXPECT_EQ(scene.run().hero().CurrentLoopDistanceProgress.State(), 0);
  EXPECT_EQ(scene.run().hero().SpeedMultiplyer, 0);
  // The callout is one of several phrases, so the test asks only that it comes from the list.
  const auto& phrases = fight._beginningPhrases;
  EXPECT_NE(std::find(phrases.begin(), phrases.end(), text(fight._calloutTM)), phrases.end());
  EXPECT_FALSE(fight.hpBar->activeSelf()) << "the bar shows when the intro ends";
  scene.StartFight();
  EXPECT_TRUE(fight.hpBar->activeSelf());
  EXPECT_TRUE(fight.mochiLabel->activeSelf());
}

struct ChainCase {
  const char* taps;  // L, R or M (the exact middle line)
  std::vector<int> scores;
};

TEST_F(MinigameTest, AlternatingTapsBuildAChainAndASameSideTapBreaksIt) {
  const ChainCase cases[] = {
      {"LRLR", {15, 20, 25, 30}},
      {"LL", {15, 10}},
      {"RRL", {15, 10, 15}},
      {"ML", {15, 10}},  // the middle line counts as left
  };
  for (const ChainCase& c : cases) {
    // The last side carries over from one fight to the next. Without this reset the case RRL,
    // which ends on the left, would make the M of the next case a same-side tap that pays 10
    // instead of 15.
    fight.lastHitPos = Minigame::HitPos::none;
    scene.StartFight();
    std::vector<engine::Vec2> taps;
    for (const char* t = c.taps; *t; ++t)
      taps.push_back(*t == 'L'   ? scene.Left()
                     : *t == 'R' ? scene.Right()
                                 : engine::Vec2{fight.halfScreen, scene.Left().y});
    const int hpBefore = fight.stayHp.State();
    // A tap pays 10 plus 5 for each chain step. LRLR climbs through chains 1 to 4 and pays 15, 20,
    // 25 and 30; the second L of LL drops the chain to 0 and pays a bare 10.
    EXPECT_EQ(ScoresOf(taps), c.scores) << c.taps;
    EXPECT_EQ(fight.stayHp.State(), hpBefore - 10 * static_cast<int>(taps.size())) << c.taps;
  }
}

TEST_F(MinigameTest, AFightsFirstTapChainsOnlyAgainstTheOtherHalfOfThePreviousFight) {
  scene.StartFight();
  ScoresOf({scene.Right()});
  scene.StartFight();
  // The previous fight ended on the right, so a right tap opens this one without a chain and pays
  // 10; the left tap after it brings the chain to 1 and pays 15.
  EXPECT_EQ(ScoresOf({scene.Right(), scene.Left()}), (std::vector<int>{10, 15}));
}

TEST_F(MinigameTest, AHitsScoreAndMarkPopUpWhereTheTapWas) {
  scene.StartFight();
  ScoresOf({scene.Right()});
  const std::vector<Popup*> popups = engine::FindObjectsOfType<Popup>();
  // One hit makes two popups, the score and the mark. The first one found carries the score's
  // text: 10 plus one chain step of 5.
  ASSERT_EQ(popups.size(), 2u);
  for (Popup* popup : popups) {
    EXPECT_NEAR(popup->transform().position().x, scene.Right().x, 0.5f);
    EXPECT_NEAR(popup->transform().position().y, scene.Right().y, 20) << "rising from there";
  }
  EXPECT_EQ(popups.front()->GetComponent<engine::Text>()->text, "15");
}

TEST_F(MinigameTest, TwoTouchesBeginningInOneFrameBothHitAndOnlyTheFirstKeepsTheChain) {
  scene.StartFight();
  ScoresOf({scene.Left()});  // chain 1
  const int before = score();
  const int hpBefore = fight.stayHp.State();
  // Both touches are queued before the single RunFrame, so they begin in the same frame. The loss
  // of 20 HP shows that neither was dropped.
  scene.run().TouchBegan(0, scene.Left());
  scene.run().TouchBegan(1, scene.Right());
  scene.run().RunFrame();
  EXPECT_EQ(score() - before, 15 + 10);
  EXPECT_EQ(fight.stayHp.State(), hpBefore - 20);
  EXPECT_EQ(fight.hitChain, 0);
  EXPECT_EQ(fight.lastHitPos, Minigame::HitPos::left);
}

TEST_F(MinigameTest, TapsDuringTheIntroAboveTheHpBarOrWhilePausedDoNothing) {
  // Started directly, the fight is still in its intro; StartFight further down takes it past that.
  fight.StartMiniGame();
  scene.Tap(scene.Left());
  EXPECT_EQ(fight.stayHp.State(), FightFixture::kHp) << "during the intro";
  scene.StartFight();
  ASSERT_NEAR(fight.clickBorder, 720 - 40 - 34, 0.5f) << "the bar's lower edge";
  // The border lies at 720 - 40 - 34 = 646 pixels, and 0.95 of the height is 684, so this tap
  // lands on or over the bar.
  scene.Tap(scene.run().Pixel(0.25f, 0.95f));
  EXPECT_EQ(fight.stayHp.State(), FightFixture::kHp) << "above the bar";
  RunState::paused = true;
  scene.Tap(scene.Right());
  EXPECT_EQ(fight.stayHp.State(), FightFixture::kHp) << "paused";
  EXPECT_EQ(score(), 0);
}

TEST_F(MinigameTest, AResizedWindowMovesTheMiddleLineAndTheBorderWithIt) {
  scene.run().backend().SetScreenSize({1920, 1080});
  scene.StartFight();
  EXPECT_FLOAT_EQ(fight.halfScreen, 960);
  // The border is now 1080 - 74 * 1.5 = 969 pixels. The tap at 0.92 of the height, 993.6, is above
  // it and ignored; the one at 0.85, 918, is below it and hits.
  EXPECT_NEAR(fight.clickBorder, 1080 - (40 + 34) * 1.5f, 0.5f) << "the canvas scales by 1.5";
  scene.Tap(scene.run().Pixel(0.2f, 0.92f));
  EXPECT_EQ(fight.stayHp.State(), FightFixture::kHp) << "above the bar";
  scene.Tap(scene.run().Pixel(0.2f, 0.85f));
  EXPECT_EQ(fight.stayHp.State(), FightFixture::kHp - 10);
}

TEST_F(MinigameTest, TheRobbersHitAnimationWaitsItsDelayButEveryTapHits) {
  scene.StartFight();
  RobberController& robber = *fight.selectedRobber;
  scene.Tap(scene.Left());
  EXPECT_TRUE(robber.animator->IsInState("LeftHit"));
  scene.Tap(scene.Right());
  EXPECT_TRUE(robber.animator->IsInState("LeftHit")) << "too soon for another";
  EXPECT_EQ(fight.stayHp.State(), FightFixture::kHp - 20);
  // `hitDelay` holds back only the animation. Once it has passed, the next tap may change the
  // state, while the HP fell with both earlier taps.
  scene.run().RunSeconds(robber.hitDelay);
  scene.Tap(scene.Right());
  EXPECT_TRUE(robber.animator->IsInState("RightHit"));
}

TEST_F(MinigameTest, BeatingTheRobberWinsAndSendsTheHeroBackToTheRoad) {
  scene.StartFight();
  // An odd place to start from: the end of the fight must set x and y back to 0 and leave z at 5.
  fight.transform().SetPosition({3, 4, 5});
  VornController& hero = scene.run().hero();
  WinByTapping();
  EXPECT_TRUE(fight._isEnd);
  EXPECT_TRUE(scene.Playing("Victory"));
  EXPECT_FALSE(scene.Playing("FightMinigameTheme"));
  EXPECT_FALSE(fight.hpBar->activeSelf());
  EXPECT_FALSE(fight.timer->activeSelf());
  EXPECT_TRUE(fight.selectedRobber->animator->IsInState("Defeat"));
  EXPECT_FALSE(engine::FindObjectsOfType<Popup>().empty());
  scene.run().RunSeconds(1.9f);
  EXPECT_TRUE(results.empty()) << "the result comes 2 s after the end";
  scene.run().RunSeconds(0.2f);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_FALSE(Minigame::IsMinigame);
  EXPECT_FALSE(fight.View->activeSelf());
  EXPECT_EQ(Level::Instance()->CurrentLevel(), 1);
  EXPECT_EQ(hero.SpeedMultiplyer, 1);
  EXPECT_EQ(hero.DistanceProgress.State(), 0);
  EXPECT_FALSE(hero.CanDistanceProgressIncrease);
  EXPECT_TRUE(scene.Playing("MainTheme"));
  EXPECT_EQ(fight.transform().position(), (engine::Vec3{0, 0, 5}));
  scene.run().RunFrame();
  EXPECT_TRUE(engine::FindObjectsOfType<Popup>(true).empty());
  // The next loop's distance opens the next fight's cutscene.
  hero.CurrentLoopDistanceProgress.SetState(static_cast<float>(scene.run().settings().RunDistance));
  scene.run().RunFrame();
  EXPECT_TRUE(scene.group("Intro").activeSelf());
}

TEST_F(MinigameTest, TheLoopsDistancePlaysTheCutsceneAndItsEndOpensTheFight) {
  // Sets the hero's progress straight to the loop's full distance instead of running it, so the
  // next frame sees the loop as done.
  scene.run().hero().CurrentLoopDistanceProgress.SetState(
      static_cast<float>(scene.run().settings().RunDistance));
  scene.run().RunFrame();
  EXPECT_TRUE(scene.group("Intro").activeSelf());
  EXPECT_FALSE(Minigame::IsMinigame);
  // The fight flag was still false while the cutscene played; 3 s are enough for it to end and
  // open the fight.
  scene.run().RunSeconds(3);
  EXPECT_TRUE(Minigame::IsMinigame);
  EXPECT_TRUE(scene.group("Minigame").activeSelf());
}

// The van getting away or the last missed coin may end the run in the frame the loop's distance
// is reached: the result screen stays, with no cutscene frozen over it.
TEST_F(MinigameTest, ARunThatHasEndedStartsNoFight) {
  // The run is stopped before the distance is reached, the order in which the cutscene must hold
  // back. Three frames follow, so that a start delayed by a frame or two would be caught as well.
  scene.run().hero().StopRun();
  scene.run().hero().CurrentLoopDistanceProgress.SetState(
      static_cast<float>(scene.run().settings().RunDistance));
  scene.run().RunFrames(3);
  EXPECT_FALSE(scene.group("Intro").activeSelf());
  EXPECT_FALSE(scene.run().hero().isTrick) << "the cutscene did not begin";
}

TEST_F(MinigameTest, RunningOutOfTimeLosesAndClearsTheRoadsBonuses) {
  scene.StartFight();
  // The coin is made after the fight has begun, so what removes it is the end of the fight and not
  // its start.
  engine::CreateObject("Coin").AddComponent<Bonus>();
  // Drops the haptics played so far, leaving the defeat's as the only one to compare.
  scene.run().haptics().Clear();
  scene.run().RunSeconds(FightFixture::kSeconds + 0.1f);
  EXPECT_TRUE(fight._isEnd);
  EXPECT_FALSE(fight._isVictory);
  EXPECT_EQ(text(fight._fightDurationCountDownTM), "0:00");
  EXPECT_TRUE(scene.Playing("Defeat"));
  EXPECT_EQ(engine::FindObject("Coin"), nullptr);
  EXPECT_EQ(scene.run().hero().LostMoney.State(), 0) << "a coin cleared away is not missed";
  EXPECT_EQ(scene.run().haptics().Played(), std::vector{engine::HapticType::Failure});
  EXPECT_TRUE(fight.selectedRobber->animator->IsInState("Survive"));
  scene.run().RunSeconds(2.1f);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_FALSE(Minigame::IsMinigame);
  EXPECT_FALSE(fight.View->activeSelf());
  EXPECT_EQ(Level::Instance()->CurrentLevel(), 0);
}

TEST_F(MinigameTest, AHitCountsInTheFrameTheTimeRunsOutButNotInTheFrameAfter) {
  scene.StartFight();
  // One base hit from defeat, so whether the tap below counts decides who wins.
  fight.stayHp.SetState(10);
  fight.stayTime = 0.001f;  // this frame's update takes it below 0
  scene.Tap(scene.Left());
  scene.run().RunSeconds(2.1f);
  EXPECT_EQ(results, std::vector<bool>{true});

  scene.StartFight();
  fight.stayHp.SetState(10);
  // Already below 0 before the frame begins, as if the time had run out in the frame before. The
  // tap must change nothing and the clock must not show a negative time.
  fight.stayTime = -0.001f;
  scene.Tap(scene.Left());
  EXPECT_EQ(fight.stayHp.State(), 10);
  EXPECT_EQ(text(fight._fightDurationCountDownTM), "0:00");
  scene.run().RunSeconds(2.1f);
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST_F(MinigameTest, LeavingTheSceneInTheMiddleOfAFightEndsIt) {
  scene.StartFight();
  // IsMinigame is static and isn't destroyed with the scene, so the fight has to clear it on its
  // way out or the next scene would begin as if in a fight.
  scene.ReloadScene();
  EXPECT_FALSE(Minigame::IsMinigame);
}

TEST_F(MinigameTest, TheCountdownShowsSecondsAndTwoDigitsOfHundredths) {
  scene.StartFight();
  // Hundredths are cut off, not rounded, and padded to two digits: 5.075 shows as 5:07, and 0.004
  // as 0:00.
  const std::pair<float, const char*> cases[] = {{12.505f, "12:50"}, {5.075f, "5:07"}, {0.004f, "0:00"}};
  for (const auto& [left, shown] : cases) {
    // The frame takes one step off the time before the text is written, so the step is added in
    // advance.
    fight.stayTime = left + static_cast<float>(engine::kFixedStepSeconds);
    scene.run().RunFrame();
    EXPECT_EQ(text(fight._fightDurationCountDownTM), shown) << left;
  }
}

TEST_F(MinigameTest, TheWarningSoundsInTheLastThreeSecondsNotWhilePausedAndNotAfterTheEnd) {
  scene.StartFight();
  engine::Animator& countdown = *fight._fightDurationCountDownAnimator;
  // After the 0.1 s below, about 3.1 s are left, just short of the warning.
  fight.stayTime = 3.2f;
  scene.run().RunSeconds(0.1f);
  EXPECT_FALSE(scene.Playing("BeforeMinigameEnd"));
  engine::Time::SetTimeScale(0);
  // Inside the last three seconds, but with time stopped: the warning has to wait until the pause
  // ends.
  fight.stayTime = 2.9f;
  scene.run().RunSeconds(0.5f);
  EXPECT_FALSE(scene.Playing("BeforeMinigameEnd")) << "paused";
  engine::Time::SetTimeScale(1);
  scene.run().RunFrame();
  EXPECT_TRUE(scene.Playing("BeforeMinigameEnd"));
  scene.run().RunFrame();
  EXPECT_TRUE(countdown.IsInState("Blink"));
  // One pass of the clip is over by now, so a sound still playing means that it was started again.
  scene.run().RunSeconds(FightFixture::kWarningClipSeconds + 0.05f);
  EXPECT_TRUE(scene.Playing("BeforeMinigameEnd")) << "it starts again when it ends";
  WinByTapping();
  EXPECT_FALSE(scene.Playing("BeforeMinigameEnd"));
  // Waits for another clip's length, because a leftover repeat would start only when the clip
  // would have ended.
  scene.run().RunSeconds(FightFixture::kWarningClipSeconds + 0.05f);
  EXPECT_FALSE(scene.Playing("BeforeMinigameEnd")) << "not after the end";
}

TEST_F(MinigameTest, TheDamageBarTrailsTheHpBar) {
  scene.StartFight();
  scene.Tap(scene.Left());
  const float hp = fight._robberHPSlider->value;
  const float damage = fight._fadingDamageSlider->value;
  EXPECT_NEAR(hp, 0.9f, 1e-4f);
  EXPECT_GT(damage, hp);
  // The tap takes 10 of 100 HP, so the HP bar jumps to 0.9 at once; the second bar needs this time
  // to catch up with it.
  scene.run().RunSeconds(2);
  EXPECT_NEAR(fight._fadingDamageSlider->value, hp, 0.01f);
}

// --- Web version: the fight starts on contact, and the road stays as it is ---

struct WebMinigameTest : testing::Test {
  FightFixture scene;

  // The scene is loaded again after the setting changes, so that its objects start up as the web
  // version. The tests therefore ask `scene` for the fight themselves.
  WebMinigameTest() {
    scene.run().settings().IsWebVersion = true;
    scene.ReloadScene();
  }
  ~WebMinigameTest() override { scene.run().settings().IsWebVersion = false; }

  // With `hero` set, the object hangs under the hero and sits at the fight's position; otherwise
  // it has no parent and stays where it was created. The kinematic body isn't moved by gravity or
  // forces, so the contact lasts.
  engine::GameObject& Toucher(bool hero) {
    engine::GameObject& object = engine::CreateObject("Toucher");
    if (hero) {
      object.transform().SetParent(&scene.run().hero().transform(), false);
      object.transform().SetPosition(scene.fight().transform().position());
    }
    auto& body = object.AddComponent<engine::Rigidbody2D>();
    body.bodyType = engine::RigidbodyType2D::Kinematic;
    body.gravityScale = 0;
    object.AddComponent<engine::BoxCollider2D>().isTrigger = true;
    return object;
  }
};

TEST_F(WebMinigameTest, TheHeroTouchingTheFightStartsTheCutsceneOnceAndTheDistanceDoesNot) {
  Minigame& web = scene.fight();
  scene.run().hero().CurrentLoopDistanceProgress.SetState(1e6f);
  scene.run().RunFrame();
  EXPECT_FALSE(scene.group("Intro").activeSelf()) << "the distance starts nothing";
  Toucher(false);
  scene.run().RunFrame();
  EXPECT_FALSE(scene.group("Intro").activeSelf()) << "only the hero";
  Toucher(true);
  scene.run().RunFrame();
  EXPECT_TRUE(scene.group("Intro").activeSelf());
  // The collider is switched off with the first contact, which keeps a hero who is still touching
  // it from starting the cutscene again.
  EXPECT_FALSE(web.GetComponent<engine::Collider2D>()->enabled());
}

TEST_F(WebMinigameTest, AWonFightLeavesTheRoadAndTheLevelAlone) {
  Minigame& web = scene.fight();
  engine::CreateObject("Coin").AddComponent<Bonus>();
  // StartFight bypasses the contact that would switch the collider off, so the test does it.
  // Finding it on at the end then proves that the fight restored it.
  web.GetComponent<engine::Collider2D>()->SetEnabled(false);
  scene.StartFight();
  EXPECT_NE(engine::FindObject("Coin"), nullptr);
  for (int tap = 0; tap < 50 && web.stayHp.State() > 0; ++tap)
    scene.Tap(tap % 2 ? scene.Right() : scene.Left());
  scene.run().RunSeconds(2.1f);
  EXPECT_FALSE(Minigame::IsMinigame);
  EXPECT_EQ(Level::Instance()->CurrentLevel(), 0);
  EXPECT_TRUE(web.GetComponent<engine::Collider2D>()->enabled());
  EXPECT_EQ(scene.run().hero().SpeedMultiplyer, 0) << "the web version's run ends here";
}

TEST(MobileMinigameTest, TheHeroTouchingTheFightDoesNothing) {
  FightFixture scene;
  engine::GameObject& toucher = engine::CreateObject("Toucher", &scene.run().hero().transform());
  toucher.transform().SetPosition(scene.fight().transform().position());
  auto& body = toucher.AddComponent<engine::Rigidbody2D>();
  body.bodyType = engine::RigidbodyType2D::Kinematic;
  toucher.AddComponent<engine::BoxCollider2D>().isTrigger = true;
  scene.run().RunFrame();
  EXPECT_FALSE(scene.group("Intro").activeSelf());
  EXPECT_TRUE(scene.fight().GetComponent<engine::Collider2D>()->enabled());
}

TEST_F(MinigameTest, TheFistsUpgradeMultipliesTheDamageOfEveryHit) {
  // The content's second upgrade: each level adds the base damage once more.
  for (int lvl = 0; lvl <= 3; ++lvl) {
    // Levels 0 to 3 give 10, 20, 30 and 40 damage a tap.
    scene.run().stats().Upgrades.at(1).SetLvl(lvl);
    scene.StartFight();
    const int hpBefore = fight.stayHp.State();
    scene.Tap(scene.Left());
    EXPECT_EQ(fight.stayHp.State(), hpBefore - 10 * (lvl + 1)) << lvl;
  }
}

// Paying for stronger fists must not make a fight pay less: a hit counts as the hits it stands
// for, in damage and in chain steps.
TEST_F(MinigameTest, StrongerFistsWinWithFewerTapsAndNeverEarnLess) {
  // Holds what the level below earned. Ten base hits at chains 1 to 10 pay 100 + 55 * 5 = 375; at
  // strength 2, five hits at chains 1 to 5 pay 100 + 65 * 5 = 425, so fewer taps still earn more.
  int previous = 0;
  for (int lvl = 0; lvl <= 3; ++lvl) {
    scene.run().stats().Upgrades.at(1).SetLvl(lvl);
    scene.StartFight();
    const int before = score();
    WinByTapping();
    ASSERT_LE(fight.stayHp.State(), 0) << lvl;
    EXPECT_GE(score() - before, previous) << lvl;
    previous = score() - before;
    scene.run().RunSeconds(2.1f);  // the end sequence, before the next fight
  }
  scene.run().stats().Upgrades.at(1).SetLvl(1);
  scene.StartFight();
  // At chain 1 the hit covers steps 2 and 3 and pays 20 + 5 * 5 = 45; at chain 2 it covers 4 and 5
  // and pays 20 + 9 * 5 = 65.
  for (engine::Vec2 tap : {scene.Left(), scene.Right()}) {
    const int paid = ScoresOf({tap}).front();
    // Strength 2: the hit at chain c covers the chain steps 2c and 2c + 1.
    EXPECT_EQ(paid, 2 * 10 + (4 * fight.hitChain + 1) * 5) << fight.hitChain;
  }
}

}  // namespace
