/*
 * Checks how JSON fields become an AnimatorController, in three stages. Valid data resolves names
 * to states and clips and fills in omitted values, data with an unknown field or value throws a
 * LoadError, and data that parses but whose references do not fit loads and is described by
 * Problems(). Each test hands its fields to InlineAssets::Controller, after putting into
 * assets.clips the clips its states name.
 */
#include "engine/animation/AnimatorController.h"

#include <gtest/gtest.h>

#include "tests/engine/animation/AnimationFixture.h"

using nlohmann::json;

namespace {

TEST(AnimatorControllerTest, ReadsStatesClipsAndTransitions) {
  animation_testing::InlineAssets assets;
  assets.clips["Hero/Jump"] = {{"name", "Jump"}, {"length", 0.4}, {"loop", false}};
  auto controller = assets.Controller(
      {{"parameters", {{{"name", "Jump"}}}},
       {"defaultState", "Run"},
       {"states",
        {{{"name", "Jump"},
          {"clip", "Hero/Jump"},
          {"transitions", {{{"to", "Run"}, {"hasExitTime", true}, {"exitTime", 0.9}}}}},
         {{"name", "Run"}, {"speed", 1.5}}}},
       {"anyStateTransitions", {{{"to", "Jump"}, {"conditions", {{{"parameter", "Jump"}}}}}}}});
  // The default state is found by name, not position: "Run" is the second entry, hence index 1.
  EXPECT_EQ(controller->DefaultStateIndex(), 1);
  // The parameter gives no type and its condition below gives no mode, so these checks fix the
  // defaults, Trigger and If.
  EXPECT_EQ(controller->parameters[0].type, engine::AnimatorParameterType::Trigger);
  ASSERT_TRUE(controller->states[0].clip);
  EXPECT_FLOAT_EQ(controller->states[0].clip->length, 0.4f);
  EXPECT_FLOAT_EQ(controller->states[0].transitions[0].exitTime, 0.9f);
  EXPECT_EQ(controller->anyStateTransitions[0].conditions[0].mode,
            engine::AnimatorConditionMode::If);
  EXPECT_TRUE(controller->Problems().empty());
}

TEST(AnimatorControllerTest, BadDataIsALoadErrorNamingTheField) {
  animation_testing::InlineAssets assets;
  // The bad property sits in the clip, not in the controller. It surfaces only in the third case,
  // where a state refers to "Bad", and the error then carries the whole path from the state down
  // to the curve.
  assets.clips["Bad"] = {{"length", 1}, {"curves", {{{"property", "position.w"}}}}};
  struct Case {
    json fields;
    const char* error;
  };
  const Case cases[] = {
      {{{"states", {{{"name", "A"}, {"clips", "X"}}}}},
       "field 'states': [0]: unknown field 'clips' of AnimatorState"},
      {{{"parameters", {{{"name", "P"}, {"type", "Flag"}}}}},
       "field 'parameters': [0]: field 'type': unknown value \"Flag\" of AnimatorParameterType"},
      {{{"states", {{{"name", "A"}, {"clip", "Bad"}}}}},
       "field 'states': [0]: field 'clip': field 'curves': [0]: field 'property': unknown value "
       "\"position.w\" of ClipProperty"},
  };
  for (const Case& c : cases) {
    try {
      assets.Controller(c.fields);
      // Reached only if nothing was thrown; without it, a load that accepts bad data would pass
      // unnoticed.
      ADD_FAILURE() << "no error for " << c.fields;
    } catch (const engine::meta::LoadError& e) {
      EXPECT_EQ(std::string(e.what()), c.error);
    }
  }
}

TEST(AnimatorControllerTest, ProblemsNameWhatDoesNotFit) {
  animation_testing::InlineAssets assets;
  auto controller = assets.Controller(
      {{"parameters", {{{"name", "Hit"}}, {{"name", "Lane"}, {"type", "Int"}}}},
       {"defaultState", "Idel"},
       {"states",
        {{{"name", "Idle"},
          {"transitions",
           {{{"to", "Hurt"}, {"conditions", {{{"parameter", "Hit"}}}}},
            {{"to", "Idle"}, {"conditions", {{{"parameter", "Lane"}, {"mode", "If"}}}}}}}}}},
       {"anyStateTransitions", {{{"to", "Idle"}, {"conditions", {{{"parameter", "Dead"}}}}}}}});
  // The whole list is compared, so its order counts too: default state, then any-state
  // transitions, then the transitions of the states. Transition 0 yields one problem, not two,
  // because its condition on the trigger "Hit" is valid and only its target is unknown.
  EXPECT_EQ(
      controller->Problems(),
      (std::vector<std::string>{
          "the default state 'Idel' does not exist",
          "any-state transition 0 tests an unknown parameter 'Dead'",
          "transition 0 of state 'Idle' goes to an unknown state 'Hurt'",
          "transition 1 of state 'Idle' tests parameter 'Lane' with a condition that does not "
          "fit its type"}));
}

}  // namespace
