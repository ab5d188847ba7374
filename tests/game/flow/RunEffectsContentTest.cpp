// The run's effects as the real game scene holds them: banknotes blown out of the van's back that
// a cutscene switches off, and the metres run shown on the result screen.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/SceneFiles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/run/hero/MoneyParticles.h"
#include "game/run/hero/VornController.h"
#include "game/flow/EndGameScreen.h"
#include "tests/support/GameManagerFixture.h"
#include "game/flow/IntroScreen.h"

namespace {

struct RunEffectsContentTest : testing::Test {
  testing_support::TempDataDirectory data;
  std::unique_ptr<testing_support::GameManagerFixture> game;

  RunEffectsContentTest() {
    engine::Prefs::Reset();
    engine::Prefs::SetString("Tutorial", "WasShown");  // a returning player runs at once
    game = std::make_unique<testing_support::GameManagerFixture>(data);
    engine::resources::InstallSceneSource(game->app(), engine::resources::ContentDirectory());
    for (int frame = 0; frame < 10 && !engine::FindObject("Screens"); ++frame) RunFrames(1);
  }
  ~RunEffectsContentTest() override {
    game.reset();
    IntroScreen::IsMenu = true;
    engine::Prefs::Reset();
  }

  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) game->app().RunFrame();
  }
  engine::Transform& Screens() { return engine::FindObject("Screens")->transform(); }
};

TEST_F(RunEffectsContentTest, TheVanSpillsBanknotesUntilACutsceneSwitchesThemOff) {
  ASSERT_NE(engine::FindObject("MoneyParticles"), nullptr) << "the scene holds the effect";
  engine::Transform* trail =
      engine::FindObject("Van")->transform().Find("LineNode/Body/BanknoteTrail");
  ASSERT_NE(trail, nullptr);
  auto& banknotes = *trail->gameObject().GetComponent<engine::ParticleSystem>();
  RunFrames(30);
  EXPECT_FALSE(banknotes.particles().empty());
  MoneyParticles::Instance()->Switch(false);
  EXPECT_FALSE(banknotes.isPlaying());
  MoneyParticles::Instance()->Switch(true);
  EXPECT_TRUE(banknotes.isPlaying());
}

TEST_F(RunEffectsContentTest, TheResultScreenShowsTheMetresRun) {
  Screens().Find("Menu/PlayButton")->gameObject().GetComponent<engine::Button>()->Press();
  ASSERT_TRUE(game->RunWhileShown("IntroCutscene"));
  RunFrames(120);
  const float run = VornController::Instance()->DistanceProgress.State();
  ASSERT_GT(run, 10);
  EndGameScreen::Instance()->GameOver(false);
  RunFrames(1);
  const std::string shown =
      Screens().Find("Result/StatsPanel/Distance")->gameObject().GetComponent<engine::Text>()->text;
  // The count runs at the hero's rate of metres, so it agrees with his distance to a metre.
  EXPECT_NEAR(std::stof(shown), run, 1) << shown;
  EXPECT_EQ(shown.substr(shown.size() - std::string("м").size()), "м");
}

}  // namespace
