/*
 * Builds the notice as a persistent holder object with the strip instantiated beneath it, so one
 * delayed destruction of the holder ends both.
 */
#include "game/base/SaveNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"

void SaveNotice::Show() {
  // The component on the holder is the mark that the notice is showing; nothing else records it.
  if (engine::FindObjectOfType<SaveNotice>()) return;
  engine::GameObject& holder = engine::CreateObject("SaveNotice");
  holder.MarkPersistent();
  holder.AddComponent<SaveNotice>();
  const auto screen = engine::resources::Load<engine::ObjectTemplate>(kTemplate);
  engine::GameObject& strip = engine::Instantiate(screen->root(), &holder.transform());
  if (auto* text = strip.GetComponentInChildren<engine::Text>(true)) text->text = kText;
  engine::Destroy(holder, kShownSeconds);
}

VORN_TYPE(SaveNotice) { t.Base<engine::Component>(); }
