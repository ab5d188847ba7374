/*
 * Picks the text for the current input device, fills in the bound keys and writes the result to
 * the label on the same object whenever it has changed.
 */
#include "game/base/DeviceText.h"

#include "engine/meta/Type.h"
#include "engine/ui/Text.h"
#include "game/base/InputDeviceWatcher.h"
#include "game/base/KeyNames.h"

std::string DeviceText::Current() const {
  const InputDevice device = InputDeviceWatcher::Current();
  // The touch text is the fallback. A gamepad without its own text fails the first test but passes
  // the second, so it gets the desktop text if there is one.
  const std::string* text = &_touchText;
  if (device == InputDevice::Gamepad && !_gamepadText.empty())
    text = &_gamepadText;
  else if (device != InputDevice::Touch && !_desktopText.empty())
    text = &_desktopText;
  return key_names::FillKeys(*text);
}

void DeviceText::OnStart() {
  OnUpdate();
}

// Each frame: a key bound on the settings screen, or a finger after the mouse, shows at once.
void DeviceText::OnUpdate() {
  auto* label = gameObject().GetComponent<engine::Text>();
  if (!label) return;
  // Compared first so that an unchanged label is not assigned again every frame.
  if (std::string text = Current(); text != label->text) label->text = std::move(text);
}

VORN_TYPE(DeviceText) {
  t.Base<engine::Component>();
  t.Field("_touchText", &DeviceText::_touchText);
  t.Field("_desktopText", &DeviceText::_desktopText);
  t.Field("_gamepadText", &DeviceText::_gamepadText);
}
