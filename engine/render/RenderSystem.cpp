#include "engine/render/RenderSystem.h"

#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

namespace engine {
namespace {

// The view when no camera is tagged "MainCamera": 10 units high, centred on the origin.
constexpr float kDefaultViewHeight = 10;

Rect DefaultView() {
  const Vec2 screen = Application::Current().backend().ScreenSize();
  const float width = screen.y > 0 ? kDefaultViewHeight * screen.x / screen.y : kDefaultViewHeight;
  return {-width / 2, -kDefaultViewHeight / 2, width, kDefaultViewHeight};
}

DrawItem ItemOf(const GameObject& object, int sortingLayer, int sortingOrder) {
  DrawItem item;
  item.sortingLayer = sortingLayer;
  item.sortingOrder = sortingOrder;
  item.creationIndex = object.creationIndex();
  return item;
}

}  // namespace

RenderSystem& RenderSystem::Current() {
  return Application::Current().GetSystem<RenderSystem>();
}

int RenderSystem::AddContributor(Contributor contributor) {
  _contributors.emplace(_nextHandle, std::move(contributor));
  return _nextHandle++;
}

void RenderSystem::RemoveContributor(int handle) {
  _contributors.erase(handle);
}

const DrawList& RenderSystem::drawList() {
  if (!_built) Build();
  return _list;
}

void RenderSystem::Build() {
  _built = true;
  _list.Clear();
  _list.idleWorldSeconds = _idleWorldSeconds;
  if (const Camera* camera = Camera::main()) {
    _list.view = camera->WorldRect();
    _list.background = camera->backgroundColor;
  } else {
    _list.view = DefaultView();
  }
  // One walk over the scenes for every kind of drawable.
  CollectObjectsOfTypes(_sceneMasks, _sprites, _particles, _texts);
  for (const SpriteRenderer* renderer : _sprites) AddSprite(*renderer);
  for (const ParticleSystem* system : _particles) AddParticles(*system);
  for (const WorldText* text : _texts) AddText(*text);
  _sceneMasks.clear();
  // A copy, so that a contributor may remove itself or others while the frame is built.
  const auto contributors = _contributors;
  for (const auto& [handle, contribute] : contributors) contribute(_list);
  _worldOrder.Sort(_list.world);
  _screenOrder.Sort(_list.screen);
}

void RenderSystem::AddSprite(const SpriteRenderer& renderer) {
  if (!renderer.sprite) return;
  const Sprite& sprite = *renderer.sprite;
  const Transform& transform = renderer.transform();
  const Vec3 scale = transform.lossyScale();
  DrawItem item = ItemOf(renderer.gameObject(), renderer.sortingLayer, renderer.sortingOrder);
  item.center = transform.TransformPoint(Vec3(sprite.PivotToCenter())).xy();
  item.size = {std::abs(sprite.size.x * scale.x), std::abs(sprite.size.y * scale.y)};
  item.rotation = transform.rotation();
  // A negative scale mirrors the drawing, as a flip does.
  item.flipX = renderer.flipX != (scale.x < 0);
  item.flipY = renderer.flipY != (scale.y < 0);
  item.color = renderer.color;
  item.sprite = renderer.sprite;
  if (renderer.maskInteraction == SpriteMaskInteraction::VisibleInsideMask) {
    const SpriteMask* mask = MaskFor(renderer.gameObject());
    if (!mask) return;  // nothing to be visible inside
    item.clip = mask->WorldRect();
    if (item.clip.width <= 0 || item.clip.height <= 0) return;
  }
  if (IsVisible(item)) _list.world.push_back(std::move(item));
}

void RenderSystem::AddParticles(const ParticleSystem& system) {
  for (const Particle& particle : system.particles()) {
    DrawItem item = ItemOf(system.gameObject(), system.sortingLayer, system.sortingOrder);
    item.center = particle.position;
    item.size = {system.startSize, system.startSize};
    item.color = system.ColorAt(particle);
    item.sprite = system.sprite;
    if (IsVisible(item)) _list.world.push_back(std::move(item));
  }
}

void RenderSystem::AddText(const WorldText& text) {
  if (text.text.empty()) return;
  const Transform& transform = text.transform();
  DrawItem item = ItemOf(text.gameObject(), text.sortingLayer, text.sortingOrder);
  item.kind = DrawItem::Kind::Text;
  item.center = transform.position().xy();
  item.fontSize = text.fontSize * std::abs(transform.lossyScale().y);
  item.size = {0, item.fontSize};
  item.rotation = transform.rotation();
  item.color = text.color;
  item.text = text.text;
  item.alignment = text.alignment;
  // Text width is only known to the back end, so texts are never culled here.
  _list.world.push_back(std::move(item));
}

bool RenderSystem::IsVisible(const DrawItem& item) const {
  // A circle around the item holds it at any rotation. Sizes are small: no need for hypot's
  // care against overflow, which costs more than the rest of the test.
  const float radius = std::sqrt(item.size.x * item.size.x + item.size.y * item.size.y) / 2;
  const Rect bounds{item.center.x - radius, item.center.y - radius, radius * 2, radius * 2};
  if (!bounds.Overlaps(_list.view)) return false;
  return item.clip.width <= 0 || bounds.Overlaps(item.clip);
}

const SpriteMask* RenderSystem::MaskFor(const GameObject& object) const {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    const GameObject& holder = t->gameObject();
    if (!holder.activeInHierarchy()) continue;
    if (const SpriteMask* mask = holder.GetComponent<SpriteMask>(); mask && mask->enabled())
      return mask;
  }
  return _sceneMasks.empty() ? nullptr : _sceneMasks.front();
}

}  // namespace engine
