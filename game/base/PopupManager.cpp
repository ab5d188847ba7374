/*
 * Copies the popup template to a world position under this object and writes the given text into
 * the copy's label.
 */
#include "game/base/PopupManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "engine/render/WorldText.h"

void PopupManager::Emmit(engine::Vec3 position, const std::string& text) {
  // Without a template the text goes to the error log and no object is made.
  if (!PopupTemplate) {
    engine::Log::Errorf("PopupManager: no popup template to show \"{}\"", text);
    return;
  }
  engine::GameObject& popup = engine::Instantiate(PopupTemplate->root(), position, &transform());
  // A template without a label still gives a popup, with a warning in the log.
  if (auto* label = popup.GetComponentInChildren<engine::WorldText>(true))
    label->text = text;
  else
    engine::Log::Warningf("PopupManager: popup template {} has no text label",
                          PopupTemplate->path());
}

VORN_TYPE(PopupManager) {
  t.Base<engine::Component>();
  t.Field("PopupTemplate", &PopupManager::PopupTemplate);
}
