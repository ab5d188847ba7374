/*
 * Runs animators on small controllers written as JSON and checks which state they reach, what
 * their curves write to objects and which events arrive at a probe component. A test fills the
 * clip map, calls Use to load a controller and then moves time on. Time moves either by
 * application frames of 1/60 s or by exact steps handed to one animator through AnimatorAccess.
 * The last two tests load the same kind of data from content files through the resource system
 * instead.
 */
#include "engine/animation/Animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/internal/AnimatorAccess.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "tests/engine/animation/AnimationFixture.h"
#include "tests/support/TempContent.h"

using animation_testing::AnimatorEventProbe;
using nlohmann::json;

// Clips name the method to call as text, so a probe method can be reached from an event only if it
// is registered here under that name. CountOf is left out because the tests call it directly.
VORN_TYPE(AnimatorEventProbe) {
  t.Base<engine::Component>();
  t.Method("Ping", &AnimatorEventProbe::Ping);
  t.Method("Pong", &AnimatorEventProbe::Pong);
  t.Method("Count", &AnimatorEventProbe::Count);
}

namespace {

// The order of the members matters: the application must exist before CreateObject runs, and hero
// before its components are added. hero, probe and animator are plain references, so the fixture
// does not own what they refer to.
struct AnimatorTest : testing::Test {
  engine::Application app;
  animation_testing::InlineAssets assets;
  engine::GameObject& hero = engine::CreateObject("Hero");
  AnimatorEventProbe& probe = hero.AddComponent<AnimatorEventProbe>();
  engine::Animator& animator = hero.AddComponent<engine::Animator>();

  // Clips have to be in the map before this call, because the lookup throws for a path it does not
  // know.
  void Use(const json& controller) { animator.controller = assets.Controller(controller); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) app.RunFrame();
  }
};

// Idle, Run and Jump; Run while "Running" is set, Jump on the "Jump" trigger from any state and
// back to Idle when its half-second clip ends.
json Locomotion() {
  // The depth of the braces decides the shape: nlohmann reads a list as an object when each
  // element is a pair that starts with a string, and as an array otherwise. No state is marked as
  // the start; Idle is simply the first in the list, and the animator begins there.
  return {{"parameters",
           {{{"name", "Running"}, {"type", "Bool"}}, {{"name", "Jump"}, {"type", "Trigger"}}}},
          {"states",
           {{{"name", "Idle"},
             {"transitions",
              {{{"to", "Run"}, {"conditions", {{{"parameter", "Running"}, {"mode", "If"}}}}}}}},
            {{"name", "Run"},
             {"transitions",
              {{{"to", "Idle"}, {"conditions", {{{"parameter", "Running"}, {"mode", "IfNot"}}}}}}}},
            {{"name", "Jump"},
             {"clip", "Jump"},
             {"transitions", {{{"to", "Idle"}, {"hasExitTime", true}}}}}}},
          {"anyStateTransitions", {{{"to", "Jump"}, {"conditions", {{{"parameter", "Jump"}}}}}}}};
}

TEST_F(AnimatorTest, BoolParameterSwitchesStates) {
  // Needed although this test does not jump, because Locomotion names the clip.
  assets.clips["Jump"] = {{"length", 0.5}};
  Use(Locomotion());
  app.RunFrame();
  EXPECT_EQ(animator.currentStateName(), "Idle");
  animator.SetBool("Running", true);
  // A changed parameter shows in the state once a frame has run, so each check of the state
  // follows a RunFrame.
  app.RunFrame();
  EXPECT_EQ(animator.currentStateName(), "Run");
  EXPECT_TRUE(animator.GetBool("Running"));
  animator.SetBool("Running", false);
  app.RunFrame();
  EXPECT_EQ(animator.currentStateName(), "Idle");
}

TEST_F(AnimatorTest, NumberConditionsCompareWithTheThreshold) {
  struct Case {
    float speed;
    int lane;
    const char* state;
  };
  // Speed 2.5 is above the threshold of 2 and gives Fast. Lane 2 must stay in Still, which shows
  // that Equals does not mean "at least 1".
  const Case cases[] = {{0, 0, "Still"}, {2.5f, 0, "Fast"}, {0, 1, "Lane1"}, {0, 2, "Still"}};
  for (const Case& c : cases) {
    // No transition leads back to Still, and the third case ends in Lane1. The fourth can expect
    // Still only because a newly assigned controller starts from its first state.
    Use({{"parameters",
          {{{"name", "Speed"}, {"type", "Float"}}, {{"name", "Lane"}, {"type", "Int"}}}},
         {"states", {{{"name", "Still"}}, {{"name", "Fast"}}, {{"name", "Lane1"}}}},
         {"anyStateTransitions",
          {{{"to", "Fast"},
            {"conditions", {{{"parameter", "Speed"}, {"mode", "Greater"}, {"threshold", 2}}}}},
           {{"to", "Lane1"},
            {"conditions", {{{"parameter", "Lane"}, {"mode", "Equals"}, {"threshold", 1}}}}}}}});
    // Must follow Use, since in the first round there is no controller before it that could know
    // these names.
    animator.SetFloat("Speed", c.speed);
    animator.SetInteger("Lane", c.lane);
    app.RunFrame();
    EXPECT_EQ(animator.currentStateName(), c.state) << c.speed << " " << c.lane;
  }
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionItStarts) {
  // The event sits at time 0, so it fires at each start of the clip and the number of Pings counts
  // the jumps.
  assets.clips["Jump"] = {{"length", 0.5}, {"events", {{{"time", 0}, {"method", "Ping"}}}}};
  Use(Locomotion());
  app.RunFrame();
  animator.SetTrigger("Jump");
  app.RunFrame();
  EXPECT_EQ(animator.currentStateName(), "Jump");
  // 60 frames are one second, twice the length of the clip, so a trigger that was still set would
  // have time to start a second jump.
  Frames(60);
  EXPECT_EQ(animator.currentStateName(), "Idle");
  EXPECT_EQ(probe.CountOf("Ping"), 1) << "the jump must not restart from a used trigger";

  animator.SetTrigger("Jump");
  // No frame runs between setting and resetting, so no transition gets to see the trigger.
  animator.ResetTrigger("Jump");
  Frames(2);
  EXPECT_EQ(animator.currentStateName(), "Idle");
}

TEST_F(AnimatorTest, ClipEndTransitionFollowsTheExitTimeAndLeavesTheClipsLastPose) {
  engine::GameObject& dust = engine::CreateObject("Dust", &hero.transform());
  assets.clips["Jump"] = {
      {"length", 0.5},
      {"curves",
       {{{"property", "position.y"},
         {"keys", {{{"time", 0}, {"value", 0}}, {{"time", 0.25}, {"value", 2}}, {{"time", 0.5}, {"value", 0}}}}}}},
      {"switchCurves",
       {{{"path", "Dust"},
         {"keys", {{{"time", 0}, {"value", true}}, {{"time", 0.5}, {"value", false}}}}}}}};
  Use(Locomotion());
  // Play enters the state directly, so the clip's time starts at 0 and 29 frames bring it to 29/60
  // s.
  animator.Play("Jump");
  Frames(29);  // 29/60 s: not yet at the end
  EXPECT_EQ(animator.currentStateName(), "Jump");
  // 29/60 s divided by the length of 0.5 s is 29/30, about 0.967.
  EXPECT_NEAR(animator.normalizedTime(), 29.0 / 30, 1e-4);
  EXPECT_TRUE(dust.activeSelf());
  // The 30th frame reaches 0.5 s. The transition asks for an exit time but gives no value, and it
  // is taken at the end of the clip.
  app.RunFrame();
  EXPECT_EQ(animator.currentStateName(), "Idle");
  EXPECT_FALSE(dust.activeSelf()) << "the key at the clip's end is applied before Idle";
  EXPECT_FLOAT_EQ(hero.transform().localPosition().y, 0);
}

TEST_F(AnimatorTest, NumberAndColourCurvesInterpolate) {
  engine::GameObject& body = engine::CreateObject("Body", &hero.transform());
  auto& renderer = body.AddComponent<engine::SpriteRenderer>();
  assets.clips["Move"] = {
      {"length", 1},
      {"curves",
       {{{"property", "position.x"},
         {"keys", {{{"time", 0}, {"value", 0}}, {{"time", 1}, {"value", 10}}}}},
        {{"path", "Body"},
         {"property", "color.a"},
         {"keys", {{{"time", 0.5}, {"value", 1}}, {{"time", 1}, {"value", 0}}}}}}},
      {"colorCurves",
       {{{"path", "Body"},
         {"keys", {{{"time", 0}, {"color", {1, 0, 0}}}, {{"time", 1}, {"color", {0, 0, 1}}}}}}}}};
  Use({{"states", {{{"name", "Move"}, {"clip", "Move"}}}}});
  Frames(15);  // 0.25 s: before the alpha keys, the first alpha key holds
  // A quarter of the way from 0 to 10 is 2.5.
  EXPECT_NEAR(hero.transform().localPosition().x, 2.5f, 1e-3);
  EXPECT_FLOAT_EQ(renderer.color.a, 1);
  Frames(30);  // 0.75 s
  EXPECT_NEAR(hero.transform().localPosition().x, 7.5f, 1e-3);
  // At 0.75 s red has gone from 1 to 0.25 and blue from 0 to 0.75. Alpha is halfway between its
  // keys at 0.5 s and 1 s, so it is 0.5.
  EXPECT_NEAR(renderer.color.r, 0.25f, 1e-3);
  EXPECT_NEAR(renderer.color.b, 0.75f, 1e-3);
  EXPECT_NEAR(renderer.color.a, 0.5f, 1e-3) << "a channel curve applies after the colour curve";
  Frames(60);  // past the end of a clip that does not loop: the last keys hold
  EXPECT_FLOAT_EQ(hero.transform().localPosition().x, 10);
  EXPECT_FLOAT_EQ(renderer.color.a, 0);
}

TEST_F(AnimatorTest, SpriteAndActiveCurvesStepFromKeyToKey) {
  engine::GameObject& body = engine::CreateObject("Body", &hero.transform());
  // Flash sits two levels below the hero, so the clip reaches it as Body/Flash, a path that starts
  // below the animator's own object.
  engine::GameObject& flash = engine::CreateObject("Flash", &body.transform());
  auto& renderer = body.AddComponent<engine::SpriteRenderer>();
  assets.clips["Blink"] = {
      {"length", 1},
      {"spriteCurves",
       {{{"path", "Body"},
         {"keys", {{{"time", 0}, {"sprite", "A"}}, {{"time", 0.5}, {"sprite", "B"}}}}}}},
      {"switchCurves",
       {{{"path", "Body/Flash"},
         {"keys", {{{"time", 0}, {"value", false}}, {{"time", 0.5}, {"value", true}}}}}}}};
  Use({{"states", {{{"name", "Blink"}, {"clip", "Blink"}}}}});
  // Three frames before the second key the first one still holds in full, and three frames after
  // it the second has taken over. The distance keeps rounding of the time away from the step
  // itself.
  Frames(27);  // 0.45 s
  // Compares pointers. The loader keeps one sprite per path in its map, so the clip's sprite and
  // this one are the same object.
  EXPECT_EQ(renderer.sprite, assets.sprites["A"]);
  EXPECT_FALSE(flash.activeSelf());
  Frames(6);  // 0.55 s
  EXPECT_EQ(renderer.sprite, assets.sprites["B"]);
  EXPECT_TRUE(flash.activeSelf());
}

// Advances one animator by hand-picked steps and counts the calls its clip's events make.
TEST_F(AnimatorTest, EventsFireOncePerPass) {
  struct Case {
    const char* name;
    bool loop;
    double eventTime;
    std::vector<double> steps;
    int passes;
  };
  // A 3.2 s step over a 1 s loop passes 0.5, 1.5 and 2.5, so it makes three calls. Three steps of
  // 1 s meet a start event at 0, 1, 2 and 3, which makes four. The five quarter steps end at 1.25
  // s and meet the event at 0.25 and 1.25; the step that begins on it must not fire it again.
  const Case cases[] = {
      {"in small steps", false, 0.5, {0.25, 0.25, 0.25, 0.25}, 1},
      {"at the very start", false, 0, {0.1, 0.1}, 1},
      {"at the very end, stepping past it", false, 1, {0.5, 0.5, 0.5}, 1},
      {"one large step", false, 0.5, {5}, 1},
      {"one step over three loops", true, 0.5, {3.2}, 3},
      {"a start event at each wrap", true, 0, {1, 1, 1}, 4},
      {"steps ending exactly on it", true, 0.25, {0.25, 0.25, 0.25, 0.25, 0.25}, 2},
  };
  for (const Case& c : cases) {
    assets.clips["Clip"] = {
        {"length", 1}, {"loop", c.loop}, {"events", {{{"time", c.eventTime}, {"method", "Ping"}}}}};
    Use({{"states", {{{"name", "S"}, {"clip", "Clip"}}}}});
    // The probe lives through all cases, so calls left from the one before would be added to this
    // count.
    probe.calls.clear();
    for (double step : c.steps) engine::internal::AnimatorAccess::Advance(animator, step);
    EXPECT_EQ(probe.CountOf("Ping"), c.passes) << c.name;
  }
}

TEST_F(AnimatorTest, EventsOfALargeStepFireInTimeOrderWithTheirArguments) {
  assets.clips["Clip"] = {{"length", 1},
                          {"loop", true},
                          {"events",
                           {{{"time", 0.7}, {"method", "Pong"}},
                            {{"time", 0.2}, {"method", "Count"}, {"argument", 4}}}}};
  Use({{"states", {{{"name", "S"}, {"clip", "Clip"}}}}});
  // The step covers one full loop and 0.9 s of the next, so events are due at 0.2, 0.7, 1.2 and
  // 1.7 s. The clip lists the later event first, which shows that the time decides the order and
  // not the list.
  engine::internal::AnimatorAccess::Advance(animator, 1.9);
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"Count 4", "Pong", "Count 4", "Pong"}));
}

TEST_F(AnimatorTest, MissingEventMethodIsReportedWhenTheAnimatorBinds) {
  assets.clips["Jump"] = {
      {"name", "Jump"},
      {"length", 10},
      {"events", {{{"time", 0}, {"method", "Ping"}}, {{"time", 5}, {"method", "StartTrik"}}}}};
  // Starts before the controller is assigned, so the count covers a report made during the
  // assignment as well as one made in the frame.
  engine::LogCapture log;
  Use({{"states", {{{"name", "Idle"}}, {{"name", "Jump"}, {"clip", "Jump"}}}}});
  app.RunFrame();  // the clip does not play yet, and its bad event is 5 s away
  // Events are counted from 0 in the order of the list, so the second one is event 1.
  const std::string error =
      "Animator on 'Hero', clip 'Jump': event 1 at 5 s calls 'StartTrik', which no component of "
      "'Hero' registers";
  ASSERT_EQ(log.Count(error), 1);
  animator.Play("Jump");
  // Six seconds pass the bad event at 5 s but stay inside the 10 s clip.
  engine::internal::AnimatorAccess::Advance(animator, 6);
  EXPECT_EQ(probe.calls, std::vector<std::string>{"Ping"}) << "the sound event still fires";
  EXPECT_EQ(log.Lines().size(), 1u) << "reported once, not when it would fire";
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesScaledAnimators) {
  engine::GameObject& menu = engine::CreateObject("Menu");
  menu.AddComponent<AnimatorEventProbe>();
  auto& realTime = menu.AddComponent<engine::Animator>();
  realTime.unscaledTime = true;
  assets.clips["Move"] = {
      {"length", 1},
      {"curves",
       {{{"property", "position.x"},
         {"keys", {{{"time", 0}, {"value", 0}}, {{"time", 1}, {"value", 1}}}}}}},
      {"events", {{{"time", 0.1}, {"method", "Ping"}}}}};
  Use({{"states", {{{"name", "Move"}, {"clip", "Move"}}}}});
  // Both animators share one controller object and still advance apart, so the playback time has
  // to be kept in each animator.
  realTime.controller = animator.controller;
  engine::Time::SetTimeScale(0);
  Frames(30);
  EXPECT_EQ(hero.transform().localPosition().x, 0);
  EXPECT_TRUE(probe.calls.empty());
  EXPECT_NEAR(menu.transform().localPosition().x, 0.5f, 1e-3);
  engine::Time::SetTimeScale(1);
  Frames(30);
  // The 30 frozen frames are not made up for: the hero stands at 0.5 from the last 30 frames
  // alone.
  EXPECT_NEAR(hero.transform().localPosition().x, 0.5f, 1e-3);
}

TEST_F(AnimatorTest, UnknownParameterWarnsOncePerName) {
  assets.clips["Jump"] = {{"length", 0.5}};
  Use(Locomotion());
  engine::LogCapture log;
  for (int i = 0; i < 3; ++i) animator.SetBool("Flying", true);
  // This name exists but belongs to a trigger, so it gets a message of its own.
  animator.SetBool("Jump", true);
  EXPECT_EQ(
      log.Count("Animator on 'Hero': SetBool(\"Flying\"): the controller has no such parameter"),
      1);
  EXPECT_TRUE(log.Contains("Animator on 'Hero': SetBool(\"Jump\"): the parameter is a trigger"));
  // Comes after the messages are counted, so anything this call logs cannot change the result.
  EXPECT_FALSE(animator.GetBool("Flying"));
}

TEST_F(AnimatorTest, DeactivatedObjectStartsOverWhileADisabledAnimatorResumes) {
  assets.clips["Jump"] = {{"length", 0.5}};
  Use(Locomotion());
  animator.SetBool("Running", true);
  app.RunFrame();
  animator.SetEnabled(false);
  animator.SetEnabled(true);
  app.RunFrame();
  EXPECT_EQ(animator.currentStateName(), "Run");
  hero.SetActive(false);
  hero.SetActive(true);
  app.RunFrame();
  EXPECT_EQ(animator.currentStateName(), "Idle");
  // The parameter is reset along with the state. Had Running stayed true, the frame just run would
  // have led from Idle to Run again.
  EXPECT_FALSE(animator.GetBool("Running"));
}

// A hero template whose animator plays a clip with one event calling `method`.
void WriteHeroContent(const testing_support::TempContent& content, const std::string& method) {
  // The method name is pasted into the JSON without escaping, so it must not contain quotes or
  // backslashes. The three files refer to one another by resource path, without the .json ending.
  content.Write("Animations/Jump.json",
                R"({"type": "AnimationClip", "fields": {"name": "Jump", "length": 1,
                    "events": [{"time": 0.5, "method": ")" +
                    method + R"("}]}})");
  content.Write("Animations/Hero.json", R"({"type": "AnimatorController", "fields": {
                    "states": [{"name": "Jump", "clip": "Animations/Jump"}]}})");
  content.Write("Prefabs/Hero.json", R"({"type": "ObjectTemplate", "root": {"name": "Hero",
                    "components": [{"type": "AnimatorEventProbe"},
                                   {"type": "Animator", "fields": {"controller": "Animations/Hero"}}]}})");
}

TEST(AnimatorContentTest, ControllerAndClipsLoadByResourcePath) {
  engine::Application app;
  testing_support::TempContent content;
  WriteHeroContent(content, "Ping");
  auto hero = engine::resources::Load<engine::ObjectTemplate>("Prefabs/Hero");
  engine::GameObject& copy = engine::Instantiate(hero->root());
  // The event at 0.5 s is due at frame 30, so 31 frames leave one to spare and end well before the
  // clip does.
  for (int i = 0; i < 31; ++i) app.RunFrame();
  EXPECT_EQ(copy.GetComponent<AnimatorEventProbe>()->calls, std::vector<std::string>{"Ping"});
  // Loading the path again must give the very object the copy holds, so the comparison is between
  // pointers and not contents.
  EXPECT_EQ(copy.GetComponent<engine::Animator>()->controller,
            engine::resources::Load<engine::AnimatorController>("Animations/Hero"))
      << "a copy shares the controller asset";
}

TEST(AnimatorContentTest, MissingEventMethodFailsTheLoad) {
  engine::Application app;
  testing_support::TempContent content;
  // The probe registers no Land. With a controller assigned in code this mistake is logged and the
  // animator plays on, but here it makes loading the template throw.
  WriteHeroContent(content, "Land");
  try {
    engine::resources::Load<engine::ObjectTemplate>("Prefabs/Hero");
    ADD_FAILURE() << "the template loaded";
  } catch (const engine::meta::LoadError& e) {
    EXPECT_THAT(e.what(),
                testing::HasSubstr("component Animator: clip 'Jump': event 0 at 0.5 s "
                                   "calls 'Land', which no component of 'Hero' registers"));
  }
}

}  // namespace
