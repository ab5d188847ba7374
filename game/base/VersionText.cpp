/*
 * Writes the version into the label once, at start; an unset label is skipped.
 */
#include "game/base/VersionText.h"

#include "engine/meta/Type.h"
#include "engine/platform/BuildVersion.h"

void VersionText::OnStart() {
  if (engine::Text* label = _text.Get()) label->text = engine::BuildVersion();
}

VORN_TYPE(VersionText) {
  t.Base<engine::Component>();
  t.Field("_text", &VersionText::_text);
}
