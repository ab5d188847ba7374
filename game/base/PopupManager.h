// Floating texts at world positions (score gains, crashes): each is a copy of the popup template,
// kept under the manager's object.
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

  void Emmit(engine::Vec3 position, const std::string& text);
};
