// The game's own pattern, spawner and background templates: every one loads, sits where the
// spawner expects it, and together they keep the road filled.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/Resources.h"
#include "tests/support/TrackFixture.h"
#include "game/run/track/BackgroundSpawner.h"
#include "game/run/track/BackgroundSwitcher.h"
#include "game/run/track/Level.h"
#include "game/run/track/Paralax.h"
#include "game/run/track/Pattern.h"
#include "game/run/track/PatternsSpawner.h"

namespace {

// The shared folder and one for each location; each is expected to have subfolders 0 to 3, one a
// difficulty.
constexpr const char* kFolders[] = {"Common", "Center", "Harbor", "Ghetto"};
// The distance between two neighbouring lines of the road.
constexpr float kLineHeight = 1.7f;

// Checks a template without instantiating it. A failed ASSERT leaves only this helper, not the
// test that called it, so the caller still has to cope with a missing Pattern.
void ExpectPatternFitsItsLines(const engine::ObjectTemplate& templ) {
  const engine::GameObject& root = templ.root();
  const Pattern* pattern = root.GetComponent<Pattern>();
  ASSERT_NE(pattern, nullptr) << templ.path();
  const auto* box = root.GetComponent<engine::BoxCollider2D>();
  ASSERT_NE(box, nullptr) << templ.path();
  EXPECT_TRUE(box->isTrigger) << templ.path();
  const auto* body = root.GetComponent<engine::Rigidbody2D>();
  ASSERT_NE(body, nullptr) << templ.path() << ": without a body it never meets the spawn zone";
  EXPECT_EQ(body->bodyType, engine::RigidbodyType2D::Kinematic) << templ.path();
  ASSERT_NE(root.GetComponent<Paralax>(), nullptr) << templ.path();
  EXPECT_GE(pattern->LinesCovered(), 1);
  EXPECT_LE(pattern->LinesCovered(), 3);
  // Children are measured from the root, which lies on the pattern's lowest line: one line allows
  // heights around 0 only, three lines allow 0 to 3.4.
  const float top = kLineHeight * static_cast<float>(pattern->LinesCovered() - 1);
  // Only direct children are checked, and by their origin, not by the extent of their sprites or
  // colliders.
  for (const engine::Transform* child : root.transform().children()) {
    const engine::Vec3 at = child->localPosition();
    EXPECT_GE(at.y, -0.01f) << templ.path() << " " << child->gameObject().name;
    EXPECT_LE(at.y, top + 0.01f) << templ.path() << " " << child->gameObject().name;
    // The box is as wide as the pattern's stretch of road, so a child beyond half its width would
    // reach into the neighbouring pattern.
    EXPECT_LE(std::abs(at.x), box->size.x / 2) << templ.path() << " " << child->gameObject().name;
  }
}

TEST(PatternContent, EveryFolderHoldsPatternsThatFitTheirLines) {
  engine::Application app;
  int total = 0, shawarmas = 0;
  std::set<int> lineCounts;
  for (const char* folder : kFolders) {
    for (int d = 0; d < 4; ++d) {
      const std::string path = std::string("Prefabs/Patterns/") + folder + "/" + std::to_string(d);
      const auto templates = engine::resources::LoadAll<engine::ObjectTemplate>(path);
      // An empty folder would make the spawner fall back to another difficulty, so each of the 16
      // has to hold something.
      EXPECT_FALSE(templates.empty()) << path;
      for (const auto& templ : templates) {
        ExpectPatternFitsItsLines(*templ);
        const Pattern* pattern = templ->root().GetComponent<Pattern>();
        if (!pattern) continue;
        ++total;
        // The bool counts as 0 or 1.
        shawarmas += pattern->IsShawarma();
        lineCounts.insert(pattern->LinesCovered());
      }
    }
  }
  EXPECT_GE(total, 30);
  EXPECT_GT(shawarmas, 0);
  // All three sizes have to occur, and no other.
  EXPECT_EQ(lineCounts, (std::set<int>{1, 2, 3}));
}

TEST(PatternContent, TheRoadFillsWithPatternsAndDecorations) {
  engine::Application app;
  engine::Random::Seed(21);
  // Opened before the templates are loaded, so that errors from loading are caught by the checks
  // at the end as well.
  engine::LogCapture log;
  engine::GameObject& cameraObject = engine::CreateObject("Main Camera");
  // The tag matters: an object with an OutOfScreenDestroyer goes at once when no main camera is
  // found.
  cameraObject.tag = "MainCamera";
  cameraObject.transform().SetLocalPosition({0, 0, -10});
  cameraObject.AddComponent<engine::Camera>();
  testing_support::AddIdleHero();
  auto& spawner = engine::Instantiate(
      engine::resources::Load<engine::ObjectTemplate>("Prefabs/Game/Spawner")->root());
  engine::GameObject& backgrounds = engine::Instantiate(
      engine::resources::Load<engine::ObjectTemplate>("Prefabs/Game/Backgrounds")->root());
  // Added after the spawner and the backgrounds, which it supplies with the patterns and
  // background of its location.
  Level& level = engine::CreateObject("Level").AddComponent<Level>();
  EXPECT_GE(spawner.GetComponent<PatternsSpawner>()->_levels.size(), 4u);

  PatternsSpawner::Instance()->StartSpawning();
  std::set<std::string> seen;
  for (int frame = 0; frame < 60 * 4; ++frame) {
    app.RunFrame();
    // Names are gathered every frame, so a pattern that comes and goes within the four seconds
    // still counts.
    for (const engine::Transform* child : spawner.transform().children())
      seen.insert(child->gameObject().name);
  }
  EXPECT_GE(seen.size(), 3u);
  for (BackgroundSpawner* decor : backgrounds.GetComponentsInChildren<BackgroundSpawner>())
    EXPECT_GT(decor->transform().childCount(), 0) << decor->gameObject().name;

  // The Level starts in Center, so beginning with Harbor makes each of the three steps a real
  // change of location.
  for (LocationType location : {LocationType::Harbor, LocationType::Ghetto, LocationType::Center}) {
    level.SetLevel(level.CurrentLevel() + 1, location);
    app.RunFrame();
    ASSERT_NE(BackgroundSwitcher::Instance()->CurrentBackground(), nullptr);
    EXPECT_EQ(BackgroundSwitcher::Instance()->CurrentBackground()->name,
              std::string(ToString(location)) + "Background");
  }
  for (const engine::LogLine& line : log.Lines())
    EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  // Looked for by its text, so it is caught whatever level it is logged at.
  EXPECT_FALSE(log.Contains("[PatternsSpawner] No patterns of difficulty"));
}

}  // namespace
