// Builds a frame's drawing data from the live renderers, particle systems and world texts, seen
// through the main camera, then from the contributors (UI canvases) that add their own items.
// It exists once something drawable is enabled. The list is built when a back end (or a test)
// first reads drawList() after a frame, so frames nobody draws build nothing.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/System.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawOrder.h"

namespace engine {

class GameObject;
class ParticleSystem;
class SpriteMask;
class SpriteRenderer;
class WorldText;

class RenderSystem : public System {
 public:
  // Adds items to the frame's list (screen items in pixels, origin bottom left); called every
  // frame after the world items are in and before the list is sorted.
  using Contributor = std::function<void(DrawList&)>;

  // The current application's render system, created on first use.
  static RenderSystem& Current();

  FramePhase Phase() const override { return FramePhase::DrawList; }
  // A new frame: the list is built again when next read.
  void Step() override { _built = false; }
  // The drawing data of the last frame, as the scene is now.
  const DrawList& drawList();

  // While screens that let the world move only as a picture behind them are shown (menus).
  void SetIdleWorldSeconds(float seconds) { _idleWorldSeconds = seconds; }

  // Returns a handle for RemoveContributor.
  int AddContributor(Contributor contributor);
  void RemoveContributor(int handle);

 private:
  void Build();
  void AddSprite(const SpriteRenderer& renderer);
  void AddParticles(const ParticleSystem& system);
  void AddText(const WorldText& text);
  // False when the item lies wholly outside the view, or outside its clip.
  bool IsVisible(const DrawItem& item) const;
  const SpriteMask* MaskFor(const GameObject& object) const;

  DrawList _list;
  bool _built = false;
  DrawOrder _worldOrder, _screenOrder;   // remember the last frame's order
  std::vector<SpriteMask*> _sceneMasks;  // of the frame being built
  // The frame's drawables, kept between frames so their storage is reused.
  std::vector<SpriteRenderer*> _sprites;
  std::vector<ParticleSystem*> _particles;
  std::vector<WorldText*> _texts;
  std::map<int, Contributor> _contributors;
  int _nextHandle = 1;
  float _idleWorldSeconds = 0;
};

}  // namespace engine
