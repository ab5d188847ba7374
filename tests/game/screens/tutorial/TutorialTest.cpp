/*
 * Plays the tutorial stage by stage over a run started from the menu. TutorialSetter shows the
 * first stage and stops time; StartStage, or the key the prompt names, lets time go on; when the
 * stage's duration has passed, the next one shows and stops time again. After the last stage the
 * obstacles return and a stored mark keeps the tutorial from showing again. The tests also check
 * what the tutorial holds back meanwhile: distance, crashes, lost money and the keys that answer a
 * stage. Texts depend on the device, the bound keys, the chosen hand and the settings.
 */
#include "game/screens/tutorial/Tutorial.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/KeyBindings.h"
#include "game/run/hero/DistanceCovered.h"
#include "game/screens/hud/DistanceView.h"
#include "tests/support/IntroFixture.h"

namespace {

constexpr float kStageSeconds = 0.5f;

// A run from the menu with a four-stage tutorial whose object starts hidden and is its own view,
// as in the game scene.
struct TutorialTest : testing::Test {
  testing_support::IntroFixture scene;
  std::map<std::string, engine::GameObject*> hints;
  engine::GameObject* switched = nullptr;
  Tutorial* tutorial = nullptr;

  TutorialTest() {
    scene.intro().StartGame();
    engine::GameObject& object = engine::CreateObject("Tutorial");
    // Hidden before the component is added, so the tutorial first becomes active through
    // TutorialSetter.
    object.SetActive(false);
    tutorial = &object.AddComponent<Tutorial>();
    tutorial->_texts = {"Один", "Два", "Три", "Четыре"};
    tutorial->_durations = {kStageSeconds, kStageSeconds, kStageSeconds, kStageSeconds};
    // The view is the tutorial's own object, so hiding the view ends the tutorial's frames as
    // well.
    tutorial->_view = &object;
    tutorial->_callout = &Hint("Callout");
    // The balloon's text sits on a child, where balloon() looks for it.
    engine::CreateObject("Label", &hints["Callout"]->transform()).AddComponent<engine::Text>();
    tutorial->_tapToContinueScreen = &Hint("TapToContinue");
    hints["TapToContinue"]->AddComponent<engine::Text>().text = "Коснись, чтобы продолжить!";
    // Pairs a hint's name with the member it fills, so the tests can name the hints that the
    // tutorial reaches through its fields.
    const std::pair<const char*, Tutorial::Object Tutorial::*> sided[] = {
        {"LeftArrow", &Tutorial::_leftArrow},
        {"RightArrow", &Tutorial::_rightArrow},
        {"LeftSwipeUp", &Tutorial::_leftSwipeUpHand},
        {"RightSwipeUp", &Tutorial::_rightSwipeUpHand},
        {"LeftSwipeRight", &Tutorial::_leftSwipeRightHand},
        {"RightSwipeRight", &Tutorial::_rightSwipeRightHand},
        {"LeftJump", &Tutorial::_leftJumpButton},
        {"RightJump", &Tutorial::_rightJumpButton}};
    for (auto [name, member] : sided) tutorial->*member = &Hint(name);
    // Made outside Hint, so it starts shown and does not appear in shownHints.
    switched = &engine::CreateObject("JumpZone");
    tutorial->_objectsToSwitch = {switched};
  }

  // Parents the hint to the tutorial, which must therefore exist before the first call.
  engine::GameObject& Hint(const char* name) {
    engine::GameObject& hint = engine::CreateObject(name, &tutorial->transform());
    hint.SetActive(false);
    hints[name] = &hint;
    return hint;
  }

  // Names of the hints shown now, in name order, without the balloon and the overlay.
  std::string shownHints() const {
    std::string shown;
    for (const auto& [name, hint] : hints)
      if (hint->activeSelf() && name != "Callout" && name != "TapToContinue")
        shown += (shown.empty() ? "" : ",") + name;
    return shown;
  }
  std::string balloon() const {
    return hints.at("Callout")->GetComponentInChildren<engine::Text>()->text;
  }
  std::string prompt() const {
    return hints.at("TapToContinue")->GetComponent<engine::Text>()->text;
  }

  // The player continues; the stage's time runs out and the next one shows.
  void ContinueToNextStage() {
    tutorial->StartStage();
    // The extra 0.05 s carries the run past the frame in which the stage ends. The next stage then
    // stops time, so the surplus does not eat into it.
    scene.run().RunSeconds(kStageSeconds + 0.05f);
  }
};

TEST_F(TutorialTest, StagesShowTheirTextHintsAndPromptsAndTheLastOneEndsTheTutorial) {
  tutorial->TutorialSetter();
  EXPECT_TRUE(tutorial->gameObject().activeSelf());
  EXPECT_FALSE(scene.spawner().gameObject().activeSelf()) << "no obstacles during the tutorial";
  struct Stage {
    const char* text;
    const char* hints;
    const char* prompt;
  };
  // No hand chosen yet: right-handed, as the hero's controls read it. No finger seen: a desktop.
  const Stage stages[] = {
      {"Один", "", "Нажми левый Shift или щёлкни мышью, чтобы продолжить!"},
      {"Два", "LeftSwipeUp", "Нажми W или ↑, чтобы продолжить!"},
      {"Три", "RightArrow,RightJump", "Нажми пробел или →, чтобы продолжить!"},
      {"Четыре", "RightSwipeRight", "Щёлкни мышью или нажми пробел, чтобы продолжить!"}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(stages[i].text);
    if (i > 0) ContinueToNextStage();
    // Stages count from 1; 0 means that none has begun.
    EXPECT_EQ(tutorial->stage(), i + 1);
    EXPECT_EQ(engine::Time::timeScale(), 0) << "each stage waits for the player";
    EXPECT_TRUE(hints["Callout"]->activeSelf());
    EXPECT_TRUE(hints["TapToContinue"]->activeSelf());
    EXPECT_EQ(balloon(), stages[i].text);
    EXPECT_EQ(shownHints(), stages[i].hints);
    EXPECT_EQ(prompt(), stages[i].prompt);
  }
  // The fourth continue has no stage to go to, so the tutorial finishes, stores its mark and hides
  // itself.
  ContinueToNextStage();
  EXPECT_EQ(engine::Prefs::GetString("Tutorial"), "WasShown");
  EXPECT_TRUE(scene.spawner().gameObject().activeSelf());
  EXPECT_FALSE(tutorial->gameObject().activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(TutorialTest, AWaitingStageOrAPauseLetsNoStageTimeAndNoDistancePass) {
  tutorial->TutorialSetter();
  scene.run().RunSeconds(3 * kStageSeconds);
  EXPECT_EQ(tutorial->stage(), 1) << "waiting at time scale 0";
  tutorial->StartStage();
  // Half of the stage's 0.5 s is used up before the pause. If the 1.5 s of pause counted, the
  // stage would be over at the next check.
  scene.run().RunSeconds(kStageSeconds / 2);
  engine::Time::SetTimeScale(0);  // the pause
  scene.run().RunSeconds(3 * kStageSeconds);
  EXPECT_EQ(tutorial->stage(), 1);
  engine::Time::SetTimeScale(1);
  // The remaining 0.25 s and the margin end the stage.
  scene.run().RunSeconds(kStageSeconds / 2 + 0.05f);
  EXPECT_EQ(tutorial->stage(), 2);
  EXPECT_EQ(scene.hero().DistanceProgress.State(), 0) << "the hero ran, but covered nothing";
}

// The fight waits for the loop's distance and its slider shows the run's distance: the tutorial
// holds both, so the fight starts when the slider is full.
TEST_F(TutorialTest, TheFightsDistanceAndItsSliderStayTogetherThroughTheTutorial) {
  tutorial->TutorialSetter();
  tutorial->StartStage();
  scene.run().RunSeconds(kStageSeconds / 2);
  EXPECT_EQ(scene.hero().CurrentLoopDistanceProgress.State(), 0);
  tutorial->gameObject().SetActive(false);  // as its last stage ends it
  // With the tutorial gone both distances start from zero together and stay equal.
  scene.run().RunSeconds(1);
  EXPECT_GT(scene.hero().DistanceProgress.State(), 0);
  EXPECT_EQ(scene.hero().CurrentLoopDistanceProgress.State(),
            scene.hero().DistanceProgress.State());
}

// A window's frames vary in length. The result's distance, which runs its step before the
// tutorial's as in the game, must still end as the HUD's: nothing counted while the tutorial held.
TEST_F(TutorialTest, TheResultsDistanceIsTheHudsAfterATutorialOfUnevenFrames) {
  // Created before the late tutorial, so these two take their step ahead of it in a frame.
  engine::GameObject& result = engine::CreateObject("Covered");
  auto& coveredText = result.AddComponent<engine::Text>();
  result.AddComponent<DistanceCovered>()._destanceText = &coveredText;
  engine::GameObject& hud = engine::CreateObject("Hud");
  auto& hudText = hud.AddComponent<engine::Text>();
  hud.AddComponent<DistanceView>().Text = &hudText;
  // The tutorial runs its step last, as the one created last.
  engine::GameObject& late = engine::CreateObject("LateTutorial");
  late.SetActive(false);
  Tutorial& held = late.AddComponent<Tutorial>();
  held._texts = {"Один", "Два"};
  // The 60 frames last about 1.8 s in all, well within ten seconds, so the first stage holds
  // throughout.
  held._durations = {10, 10};
  held._view = &late;
  held._callout = &Hint("LateCallout");
  held._tapToContinueScreen = &Hint("LateTapToContinue");
  held.TutorialSetter();
  held.StartStage();
  for (int frame = 0; frame < 60; ++frame) {
    // Frames alternate between 1/90 s and 1/20 s. A distance counted one frame too early or too
    // late would differ between the two texts.
    scene.run().backend().SetStep(frame % 2 ? 1.0 / 20 : 1.0 / 90);
    scene.run().RunFrame();
  }
  ASSERT_EQ(held.stage(), 1) << "the stage is still in play";
  late.SetActive(false);  // as its last stage ends it
  scene.run().backend().SetStep(engine::kFixedStepSeconds);
  scene.run().RunSeconds(1);
  // Enough distance has to be covered, or two texts still at their start would match as well.
  ASSERT_GT(scene.hero().DistanceProgress.State(), 5);
  EXPECT_EQ(coveredText.text, hudText.text);
}

TEST_F(TutorialTest, ContinuingTheSwipeUpStageShowsTheSwitchedObjectsAndJumps) {
  // For a right-handed player the switched objects start hidden, which lets the test see them
  // appear.
  engine::Prefs::SetString("HandControlOrientation", "Right");
  tutorial->TutorialSetter();
  ContinueToNextStage();
  // The third stage is now shown and waits.
  ContinueToNextStage();
  EXPECT_FALSE(switched->activeSelf());
  const float jumpedBefore = scene.hero().lastJumpTime;
  tutorial->StartStage();
  EXPECT_TRUE(switched->activeSelf());
  // The jump comes from StartStage itself, before a frame has run.
  EXPECT_NE(scene.hero().lastJumpTime, jumpedBefore);
  EXPECT_EQ(shownHints(), "RightJump") << "the continue hides the arrow, not the jump button";
}

// What each stage must show for one stored hand. The swipe-up hint is on the side opposite to the
// others, and a left-handed player sees the switched objects from the start.
struct Hand {
  const char* orientation;  // nullptr: never chosen
  const char* swipeUp;
  const char* arrowAndJump;
  const char* swipeRight;
  bool switchedShownAtFirst;
};

class TutorialHandTest : public TutorialTest, public testing::WithParamInterface<Hand> {};

TEST_P(TutorialHandTest, HintsComeFromThePlayersSideAndTheSwipeUpHandFromTheOther) {
  const Hand& c = GetParam();
  // A null orientation leaves the preference unwritten, which is a different case from an unknown
  // value such as "Sideways".
  if (c.orientation) engine::Prefs::SetString("HandControlOrientation", c.orientation);
  tutorial->TutorialSetter();
  EXPECT_EQ(switched->activeSelf(), c.switchedShownAtFirst);
  ContinueToNextStage();
  EXPECT_EQ(shownHints(), c.swipeUp);
  ContinueToNextStage();
  EXPECT_EQ(shownHints(), c.arrowAndJump);
  ContinueToNextStage();
  EXPECT_EQ(shownHints(), c.swipeRight);
}

INSTANTIATE_TEST_SUITE_P(
    Orientations, TutorialHandTest,
    testing::Values(Hand{"Left", "RightSwipeUp", "LeftArrow,LeftJump", "LeftSwipeRight", true},
                    Hand{"Right", "LeftSwipeUp", "RightArrow,RightJump", "RightSwipeRight", false},
                    // Unset or unknown: the hero jumps on the right, so the hints are right-handed.
                    Hand{nullptr, "LeftSwipeUp", "RightArrow,RightJump", "RightSwipeRight", false},
                    Hand{"Sideways", "LeftSwipeUp", "RightArrow,RightJump", "RightSwipeRight",
                         false}));

// The van keeps firing while the stages run: neither its shots, nor an obstacle, nor a coin that
// rolls past may end a run the player has not been taught to play yet.
TEST_F(TutorialTest, NothingHurtsTheHeroUntilTheLastStageEnds) {
  VornController& hero = scene.hero();
  tutorial->TutorialSetter();
  tutorial->StartStage();
  hero.CanCrash = true;  // as the end of a speed bonus would set it
  hero.LostMoney.SetState(1);
  // The tutorial undoes both changes in its frame: crashing is off again and the lost money is
  // back to 0.
  scene.run().RunFrame();
  const float progress = hero.Progress.State();
  hero.Crash(1);
  EXPECT_FALSE(hero.CanCrash);
  EXPECT_EQ(hero.Progress.State(), progress);
  EXPECT_EQ(hero.LostMoney.State(), 0) << "a coin missed in the tutorial does not count";
  // The first stage is already under way, so the first turn continues it once more and lets it run
  // out. The other three turns play the remaining stages.
  for (int i = 0; i < 4; ++i) ContinueToNextStage();
  ASSERT_FALSE(tutorial->gameObject().activeSelf());
  EXPECT_TRUE(hero.CanCrash) << "the run is dangerous again once the tutorial ends";
  hero.Crash(1);
  EXPECT_LT(hero.Progress.State(), progress);
}

TEST_F(TutorialTest, TextsNameTheDeviceInUseAndTheMoneyLimitFromTheSettings) {
  // Two touch texts but one desktop text, so the second stage has to fall back on its touch text.
  tutorial->_texts = {"Коснись", "Пропустишь {MoneyLostPerLoop} — конец!"};
  tutorial->_desktopTexts = {"Нажми пробел"};
  scene.run().settings().MoneyLostPerLoop = 3;
  // The right swipe-up hand is not the one shown to a right-handed player, yet its caption is kept
  // up to date.
  auto& caption = engine::CreateObject("Caption", &hints["RightSwipeUp"]->transform())
                      .AddComponent<engine::Text>();
  tutorial->TutorialSetter();
  EXPECT_EQ(tutorial->device(), InputDevice::KeysAndMouse);
  EXPECT_EQ(balloon(), "Нажми пробел");
  EXPECT_EQ(caption.text, "W или ↑");
  // A touch changes the device on the next frame, even while a stage waits with time stopped.
  scene.run().TouchBegan(1, scene.run().Pixel(0.5f, 0.5f));
  scene.run().RunFrame();
  EXPECT_EQ(tutorial->device(), InputDevice::Touch);
  EXPECT_EQ(balloon(), "Коснись") << "the stage shown changes its text at once";
  EXPECT_EQ(prompt(), "Коснись экрана, чтобы продолжить!");
  EXPECT_EQ(caption.text, "веди вверх") << "the hints' captions follow the device too";
  // The finger is lifted before going on, so it does not stay down through the next stage.
  scene.run().TouchEnded(1, scene.run().Pixel(0.5f, 0.5f));
  ContinueToNextStage();
  EXPECT_EQ(balloon(), "Пропустишь 3 монеты — конец!")
      << "a stage without a desktop text uses its touch text";
  // The word for coins follows the Russian number: 1 and 21 take "монету", 3 takes "монеты", 5 and
  // 25 take "монет". 11 ends in 1 but takes "монет" too.
  const std::pair<float, const char*> limits[] = {
      {5, "5 монет"}, {1, "1 монету"}, {21, "21 монету"}, {11, "11 монет"}, {25, "25 монет"}};
  for (const auto& [limit, coins] : limits) {
    scene.run().settings().MoneyLostPerLoop = limit;
    // StageText counts from 0, unlike stage(), and reads the setting on each call, so the new
    // limit shows without a frame.
    EXPECT_EQ(tutorial->StageText(1), std::string("Пропустишь ") + coins + " — конец!");
  }
}

TEST_F(TutorialTest, DesktopTextsNameTheBoundKeys) {
  // A key's name takes a capital where it opens the text and not inside it: "Пробел — прыжок", but
  // "потом пробел".
  tutorial->_desktopTexts = {"{KeyJump} — прыжок, {KeyUp} и {KeyDown} — полосы",
                             "Держи {KeySpeedUp}, потом {KeyJump}"};
  tutorial->TutorialSetter();
  EXPECT_EQ(tutorial->StageText(0), "Пробел — прыжок, W и S — полосы");
  EXPECT_EQ(tutorial->StageText(1), "Держи левый Shift, потом пробел");
  ASSERT_EQ(KeyBindings::Bind(KeyAction::Jump, "j").result, KeyBindings::BindResult::Bound);
  ASSERT_EQ(KeyBindings::Bind(KeyAction::SpeedUp, "right ctrl").result,
            KeyBindings::BindResult::Bound);
  // The text is put together from the bindings on each call, so it names the new keys at once.
  EXPECT_EQ(tutorial->StageText(0), "J — прыжок, W и S — полосы");
  EXPECT_EQ(tutorial->StageText(1), "Держи правый Ctrl, потом J");
}

TEST_F(TutorialTest, ADesktopPlayerContinuesWithTheKeyThePromptNames) {
  tutorial->TutorialSetter();
  // A key that belongs to another stage leaves the balloon up. A hidden balloon is the sign that
  // the stage was continued.
  scene.run().PressKey("space");
  EXPECT_TRUE(hints["Callout"]->activeSelf()) << "the speed-up's stage waits for Shift";
  scene.run().PressKey("left shift");
  EXPECT_FALSE(hints["Callout"]->activeSelf()) << "the Shift it names continues the first stage";
  scene.run().RunSeconds(kStageSeconds + 0.05f);
  ASSERT_EQ(tutorial->stage(), 2);
  scene.run().PressKey("space");
  EXPECT_TRUE(hints["Callout"]->activeSelf()) << "the lines' stage waits for W or up";
  // The arrow is the second key of this stage; W works as well, as the prompt says.
  scene.run().PressKey("up");
  EXPECT_FALSE(hints["Callout"]->activeSelf());
  scene.run().RunSeconds(kStageSeconds + 0.05f);
  ASSERT_EQ(tutorial->stage(), 3);
  scene.run().PressKey("w");
  EXPECT_TRUE(hints["Callout"]->activeSelf()) << "the jump's stage waits for space or right";
  scene.run().PressKey("space");
  EXPECT_FALSE(hints["Callout"]->activeSelf());
}

// The key that answers a stage is the stage's, not the run's: the space that continues the last
// stage does not also jump, nor does the jump key that continues the jump's stage jump twice.
TEST_F(TutorialTest, TheKeyThatContinuesAStageDoesNotAlsoActInTheRun) {
  tutorial->TutorialSetter();
  const auto continueWith = [&](const char* key) {
    scene.run().PressKey(key);
    // A failed ASSERT leaves this lambda only, so the test itself goes on to its later checks.
    ASSERT_FALSE(hints["Callout"]->activeSelf()) << key << " continues stage " << tutorial->stage();
    scene.run().RunSeconds(kStageSeconds + 0.05f);
  };
  continueWith("left shift");
  continueWith("w");
  // The time of the last jump tells whether a press also reached the hero, as a further jump would
  // change it.
  const float beforeJumpStage = scene.hero().lastJumpTime;
  continueWith("space");
  const float jumpStageJump = scene.hero().lastJumpTime;
  EXPECT_NE(jumpStageJump, beforeJumpStage) << "the jump's stage goes on with a jump";
  ASSERT_EQ(tutorial->stage(), 4);
  scene.run().PressKey("space");
  EXPECT_FALSE(hints["Callout"]->activeSelf());
  EXPECT_EQ(scene.hero().lastJumpTime, jumpStageJump) << "the space that continued did not jump";
  // A frame passes between the two presses, so the second space is a new one for the run and no
  // longer the stage's answer.
  scene.run().RunFrame();
  scene.run().PressKey("space");
  EXPECT_NE(scene.hero().lastJumpTime, jumpStageJump) << "once going on, space jumps again";
}

TEST_F(TutorialTest, AShownTutorialStaysHiddenAndLeavesTheRunAlone) {
  // The same mark that the last stage stores when it ends.
  engine::Prefs::SetString("Tutorial", "WasShown");
  // Shown on purpose, so that the hidden object below is the work of TutorialSetter.
  tutorial->gameObject().SetActive(true);
  tutorial->TutorialSetter();
  EXPECT_FALSE(tutorial->gameObject().activeSelf());
  EXPECT_TRUE(scene.spawner().gameObject().activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(tutorial->stage(), 0);
}

TEST_F(TutorialTest, AStageWithoutADurationNeverEndsAndSaysSo) {
  // Four texts but one duration: the first stage can end, the second has nothing to count down.
  tutorial->_durations = {kStageSeconds};
  engine::LogCapture log;
  tutorial->TutorialSetter();
  ContinueToNextStage();
  tutorial->StartStage();
  // Five stage lengths pass in play, not in waiting, and the stage is still the second.
  scene.run().RunSeconds(5 * kStageSeconds);
  EXPECT_EQ(tutorial->stage(), 2);
  // Logged once for the stage, not in every frame that it goes on.
  EXPECT_EQ(log.Count("Tutorial: stage 2 has no duration and never ends"), 1);
}

}  // namespace
