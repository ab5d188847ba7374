/*
 * Starts a headless application with a scene builder of its own, then steps frames until the hero
 * exists. BuildGameScene runs as a callback during a scene load, not straight from the
 * constructor. Afterwards tests alternate two kinds of calls: the input methods queue an event on
 * the backend, and RunFrame and its relatives step the application, which delivers it. An input
 * call without a frame after it therefore has no effect yet.
 */
#include "tests/support/RunFixture.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/base/GameResources.h"
#include "game/base/ScoreCollector.h"
#include "game/run/hero/TrickController.h"

namespace testing_support {

RunFixture::RunFixture(Options options) : _options(std::move(options)) {
  engine::Prefs::Reset();
  engine::Analytics::Reset();
  engine::Haptics::Reset();
  auto backend = std::make_unique<engine::HeadlessBackend>();
  // The application takes ownership on the next line, so this raw pointer is valid only while _app
  // lives.
  _backend = backend.get();
  _app = std::make_unique<engine::Application>(std::move(backend));
  // Must be set before a load is requested below. The lambda holds this, which is one reason the
  // fixture cannot be copied.
  _app->scenes().SetSceneSource([this](engine::Scene& scene) { BuildGameScene(scene); });
  if (_options.addPersistent) {
    engine::GameObject& persistent = engine::CreateObject("Persistent");
    persistent.MarkPersistent();
    _options.addPersistent(persistent);
  } else {
    // _data is the first member, so the data folder is already the temporary one and the save file
    // lands there.
    _record.emplace().Open(engine::DataDirectory::Path() / "Save.save");
    engine::LoadSceneAsync(kGameScene);
  }
  // The game scene loads in the background; run until its hero has started.
  for (int frame = 0; frame < 10 && !(VornController::Instance() &&
                                      _app->scenes().activeBuildIndex() == kGameScene);
       ++frame)
    _app->RunFrame();
  // The loop gives up after 10 frames, so a scene that never produces a hero ends in this
  // exception instead of a hang.
  if (!VornController::Instance()) throw std::runtime_error("the game scene has no hero");
  _app->RunFrame();
}

RunFixture::~RunFixture() {
  // Members die in reverse order, which would destroy _record before _app. Resetting here lets the
  // scene's objects go while the record still exists.
  _app.reset();
}

void RunFixture::BuildGameScene(engine::Scene& scene) {
  // Scenes with another build index stay empty.
  if (scene.buildIndex() != kGameScene) return;
  engine::GameObject& camera = engine::CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.transform().SetLocalPosition({0, 0, -10});
  camera.AddComponent<engine::Camera>();
  if (_options.heroFromTemplate) {
    const auto hero = engine::resources::Load<engine::ObjectTemplate>("Prefabs/Game/Hero");
    engine::Instantiate(hero->root());
  } else {
    BuildHero();
  }
  if (_options.addToScene) _options.addToScene(scene);
}

// Hero (road container) > P3, P4 and Vorn (the moving pivot: controller, body, colliders) >
// ScoreCollider, View (trick controller).
void RunFixture::BuildHero() {
  // The root sits at y 0, so the local heights of its children equal their world heights.
  engine::GameObject& root = engine::CreateObject("Hero");
  root.transform().SetLocalPosition({kHeroX, 0});
  engine::GameObject& top = engine::CreateObject("P3", &root.transform());
  top.transform().SetLocalPosition({0, kTopOfRoadY});
  engine::GameObject& bottom = engine::CreateObject("P4", &root.transform());
  bottom.transform().SetLocalPosition({0, kBottomOfRoadY});

  engine::GameObject& vorn = engine::CreateObject("Vorn", &root.transform());
  // Half-way between the pivots: (-0.5 + -4) / 2 = -2.25.
  vorn.transform().SetLocalPosition({0, (kTopOfRoadY + kBottomOfRoadY) / 2});
  auto& body = vorn.AddComponent<engine::Rigidbody2D>();
  body.bodyType = engine::RigidbodyType2D::Kinematic;
  body.gravityScale = 0;
  auto& bodyCollider = vorn.AddComponent<engine::BoxCollider2D>();
  bodyCollider.size = {0.8f, 1.6f};

  engine::GameObject& scoreObject = engine::CreateObject("ScoreCollider", &vorn.transform());
  // A body of its own, so obstacles that touch the score collider do not take it for the hero.
  auto& scoreBody = scoreObject.AddComponent<engine::Rigidbody2D>();
  scoreBody.bodyType = engine::RigidbodyType2D::Kinematic;
  scoreBody.gravityScale = 0;
  auto& scoreCollider = scoreObject.AddComponent<engine::BoxCollider2D>();
  scoreCollider.isTrigger = true;
  // As wide as the body collider but 3 high instead of 1.6, so it reaches obstacles the body
  // misses.
  scoreCollider.size = {0.8f, 3};
  scoreObject.AddComponent<ScoreCollector>();

  engine::GameObject& view = engine::CreateObject("View", &vorn.transform());
  auto& tricks = view.AddComponent<TrickController>();
  tricks.Collider = &bodyCollider;
  tricks.ScoreCollider = &scoreCollider;

  // Added last, when the objects and colliders it refers to exist. Its fields are filled only
  // after AddComponent returns, so they are ready for the start step but not during creation.
  auto& hero = vorn.AddComponent<VornController>();
  hero._collider = &bodyCollider;
  hero._scoreCollider = &scoreCollider;
  hero.VerticalPivot = &vorn;
  hero.P3 = &top;
  hero.P4 = &bottom;
  hero.vornSprite = &view;
  // TrickController set its colliders at creation, before the references above existed.
  bodyCollider.SetEnabled(true);
  scoreCollider.SetEnabled(false);
}

Settings& RunFixture::settings() {
  return GameResources::GetSettings();
}

engine::RecordingAnalytics& RunFixture::analytics() {
  // The reference cast throws std::bad_cast if another kind of backend is installed.
  return dynamic_cast<engine::RecordingAnalytics&>(engine::Analytics::Backend());
}

engine::RecordingHaptics& RunFixture::haptics() {
  return dynamic_cast<engine::RecordingHaptics&>(engine::Haptics::Backend());
}

void RunFixture::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) _app->RunFrame();
}

void RunFixture::RunSeconds(float seconds) {
  // The small subtraction keeps float error from adding a frame: 0.5 s may come out a hair above
  // 30 steps and still gives 30, while 0.51 s is 30.6 steps and gives 31.
  RunFrames(static_cast<int>(std::ceil(seconds / engine::kFixedStepSeconds - 1e-4)));
}

engine::Vec2 RunFixture::Pixel(float xFraction, float yFraction) const {
  const engine::Vec2 size = _backend->ScreenSize();
  return {size.x * xFraction, size.y * yFraction};
}

engine::Vec2 RunFixture::HeroOnScreen() const {
  // Needs both a main camera and a living hero; the depth of the result is dropped.
  const engine::Vec3 screen = engine::Camera::main()->WorldToScreenPoint(
      VornController::Instance()->transform().position());
  return {screen.x, screen.y};
}

void RunFixture::TouchBegan(int finger, engine::Vec2 pixels) {
  // Captures by value, because the event runs after this call has returned.
  _backend->Next(
      [=](engine::Application&, engine::InputTracker& in) { in.TouchBegan(finger, pixels); });
}

void RunFixture::TouchMoved(int finger, engine::Vec2 pixels) {
  _backend->Next(
      [=](engine::Application&, engine::InputTracker& in) { in.TouchMoved(finger, pixels); });
}

void RunFixture::TouchEnded(int finger, engine::Vec2 pixels) {
  _backend->Next(
      [=](engine::Application&, engine::InputTracker& in) { in.TouchEnded(finger, pixels); });
}

void RunFixture::KeyDown(const char* key) {
  // Copies the text, since the caller's pointer may no longer be valid when the queued event runs.
  const std::string name = key;
  _backend->Next([name](engine::Application&, engine::InputTracker& in) { in.KeyDown(name); });
}

void RunFixture::KeyUp(const char* key) {
  const std::string name = key;
  _backend->Next([name](engine::Application&, engine::InputTracker& in) { in.KeyUp(name); });
}

void RunFixture::PressKey(const char* key) {
  KeyDown(key);
  _app->RunFrame();
  // Only queued: the key still counts as down when this returns, until the caller runs another
  // frame.
  KeyUp(key);
}

}  // namespace testing_support
