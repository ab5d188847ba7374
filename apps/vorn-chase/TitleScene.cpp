/*
 * Builds a street from primitive shapes, one particle emitter and two text labels. BuildTitleScene
 * makes the visible parts mostly through Shape, Place and Label, and the sorting orders decide
 * what covers what: sun 0, houses 1, road 2, lane marks 3, van 10 and 11, hero 12, dust 13, text
 * 50. The one behaviour defined here is a component on the camera object that polls for Escape.
 */
#include "apps/vorn-chase/TitleScene.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

namespace vorn_app {
namespace {

class QuitOnEscape : public engine::Component {
 public:
  void OnUpdate() override {
    if (engine::Input::GetKeyDown("escape")) engine::Application::Current().Quit();
  }
};

std::shared_ptr<engine::Sprite> Shape(engine::SpriteKind kind, engine::Color color,
                                      engine::Vec2 size, float cornerRadius = 0.1f) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->kind = kind;
  sprite->color = color;
  sprite->size = size;
  sprite->cornerRadius = cornerRadius;
  return sprite;
}

// The position is local to `parent` when there is one, so a part at {0, 0.4} under the van at
// {3.5, -2.6} lands at {3.5, -2.2}.
engine::SpriteRenderer& Place(engine::Scene& scene, const char* name, engine::Vec3 position,
                              std::shared_ptr<engine::Sprite> sprite, int order,
                              engine::Transform* parent = nullptr) {
  engine::GameObject& object = scene.CreateDormant(name, parent);
  object.transform().SetLocalPosition(position);
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = std::move(sprite);
  renderer.sortingOrder = order;
  return renderer;
}

engine::WorldText& Label(engine::Scene& scene, const char* name, engine::Vec3 position,
                         const char* text, float size, engine::Color color) {
  engine::GameObject& object = scene.CreateDormant(name);
  object.transform().SetLocalPosition(position);
  auto& label = object.AddComponent<engine::WorldText>();
  label.text = text;
  label.fontSize = size;
  label.color = color;
  label.sortingOrder = 50;
  return label;
}

}  // namespace

void BuildTitleScene(engine::Scene& scene) {
  using engine::SpriteKind;
  engine::GameObject& cameraObject = scene.CreateDormant("Main Camera");
  cameraObject.tag = "MainCamera";
  cameraObject.transform().SetLocalPosition({0, 0, -10});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.backgroundColor = {0.16f, 0.18f, 0.32f, 1};
  cameraObject.AddComponent<QuitOnEscape>();

  Place(scene, "Sun", {5.5f, 3.2f}, Shape(SpriteKind::Ellipse, {1, 0.78f, 0.35f, 1}, {2.2f, 2.2f}),
        0);
  for (int i = 0; i < 6; ++i) {
    // The remainder varies the heights without randomness: i from 0 to 5 gives 2.5, 5.5, 4.5, 3.5,
    // 2.5, 5.5.
    const float height = 2.5f + static_cast<float>((i * 7) % 4);
    // Half the height is added to -1 because the position is the shape's centre; every house then
    // stands on y = -1.
    Place(scene, "House", {-8 + static_cast<float>(i) * 3.2f, -1 + height / 2},
          Shape(SpriteKind::Rectangle, {0.24f, 0.22f, 0.36f, 1}, {2.6f, height}), 1);
  }
  Place(scene, "Road", {0, -3.5f}, Shape(SpriteKind::Rectangle, {0.2f, 0.2f, 0.22f, 1}, {18, 3}),
        2);
  // Marks 1.4 long every 2.8 leave gaps as long as the marks.
  for (int i = 0; i < 7; ++i)
    Place(scene, "Lane mark", {-8 + static_cast<float>(i) * 2.8f, -3.5f},
          Shape(SpriteKind::RoundedBox, {0.95f, 0.9f, 0.6f, 1}, {1.4f, 0.16f}, 0.08f), 3);

  // The van itself draws nothing: it is the parent that carries the body, wheels and exhaust along
  // when it moves.
  engine::GameObject& van = scene.CreateDormant("Van");
  van.transform().SetLocalPosition({3.5f, -2.6f});
  Place(scene, "Body", {0, 0.4f},
        Shape(SpriteKind::RoundedBox, {0.85f, 0.2f, 0.2f, 1}, {3, 1.5f}, 0.3f), 10,
        &van.transform());
  for (float x : {-0.9f, 0.9f})
    Place(scene, "Wheel", {x, -0.4f},
          Shape(SpriteKind::Ellipse, {0.08f, 0.08f, 0.1f, 1}, {0.7f, 0.7f}), 11, &van.transform());
  engine::GameObject& exhaust = scene.CreateDormant("Exhaust", &van.transform());
  // The body is 3 wide around the van's origin, so its left edge is at -1.5 and the dust starts
  // just beyond it.
  exhaust.transform().SetLocalPosition({-1.6f, -0.2f});
  auto& dust = exhaust.AddComponent<engine::ParticleSystem>();
  dust.emissionRate = 30;
  dust.lifetime = 1;
  dust.startSpeed = 2.5f;
  dust.direction = 180;
  dust.spread = 50;
  dust.startSize = 0.2f;
  dust.startColor = {0.8f, 0.75f, 0.65f, 0.9f};
  // Same colour as the start but with alpha 0, so that the dust fades out without changing hue.
  dust.endColor = {0.8f, 0.75f, 0.65f, 0};
  dust.gravity = {0, 0.6f};
  dust.sortingOrder = 13;

  Place(scene, "Hero", {-3, -2.7f},
        Shape(SpriteKind::Ellipse, {0.3f, 0.75f, 0.95f, 1}, {0.9f, 1.6f}), 12);

  Label(scene, "Title", {0, 2.2f}, "Ворн: погоня", 1.2f, {1, 1, 1, 1});
  Label(scene, "Hint", {0, 0.9f}, "Esc — выход", 0.45f, {0.9f, 0.9f, 1, 0.8f});
}

}  // namespace vorn_app
