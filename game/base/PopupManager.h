// Floating texts at world positions (score gains, crashes): each is a copy of the popup template,
// kept under the manager's object. A new text replaces the ones it would cover, so a row of coins
// shows one "+25" after another instead of a heap.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/resources/ObjectTemplate.h"
#include "game/base/Singleton.h"

class PopupManager : public Singleton<PopupManager> {
 public:
  // Holds a Popup and, among its objects, the world text label that shows the text.
  std::shared_ptr<engine::ObjectTemplate> PopupTemplate;

  // World units around a new popup's place within which an older popup is taken away: about
  // one "+25" wide and half as high.
  static constexpr float kCoveredWidth = 1.2f;
  static constexpr float kCoveredHeight = 0.6f;

  void Emmit(engine::Vec3 position, const std::string& text);

 private:
  void RemoveCoveredPopups(engine::Vec3 position);
};
