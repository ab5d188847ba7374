/*
 * Checks that the hub's start leaves a valid control hand in the preferences, keeping a stored
 * "Left" or "Right" and writing "Right" otherwise.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "game/flow/HubController.h"

namespace {

TEST(HubController, StoresRightUnlessAHandIsStored) {
  // A null pointer means nothing is stored, unlike the empty string, which is stored and then
  // replaced just as the unknown "Up" is.
  const std::pair<const char*, const char*> cases[] = {
      {nullptr, "Right"}, {"", "Right"}, {"Up", "Right"}, {"Left", "Left"}, {"Right", "Right"}};
  for (auto [stored, expected] : cases) {
    engine::Prefs::Reset();
    if (stored) engine::Prefs::SetString("HandControlOrientation", stored);
    engine::Application app;
    app.scenes().SetSceneSource([](engine::Scene&) {});
    engine::CreateObject("Hub").AddComponent<HubController>();
    app.RunFrame();
    EXPECT_EQ(engine::Prefs::GetString("HandControlOrientation"), expected)
        << (stored ? stored : "(none)");
  }
  engine::Prefs::Reset();
}

}  // namespace
