/*
 * Polls keys and controller buttons once per frame and turns them into a focus that walks over the
 * widgets on screen. OnUpdate first handles the mouse and Escape, then drops a focus that no
 * longer holds, and passes a fresh list of reachable widgets to Navigate, which steps, moves,
 * slides or submits. Changes of focus go through Focus, which keeps the widget, its drawn frame
 * and the event system's selected input field in step. _keysInUse remembers whether keys or mouse
 * were used last and decides whether a focus is shown.
 */
#include "game/screens/menus/KeyboardNavigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/base/EscapeButton.h"
#include "game/screens/menus/KeyBindingsPanel.h"
#include "game/base/ScreenSwitcher.h"

namespace {

constexpr float kFrameGapPixels = 6;
constexpr float kFrameThicknessPixels = 4;
constexpr float kSameRowPixels = 12;  // centres closer than this in height read as one row
const engine::Color kFrameColor = engine::Color::White();

bool KeyDown(std::initializer_list<const char*> keys) {
  return std::any_of(keys.begin(), keys.end(),
                     [](const char* key) { return engine::Input::GetKeyDown(key); });
}

// Gives the zero vector for a widget without a RectTransform; those from Reachable have one, as
// OnScreen demands it.
engine::Vec2 CentreOf(const engine::Selectable& widget) {
  const auto* rect = widget.GetComponent<engine::RectTransform>();
  return rect ? rect->screenRect().center() : engine::Vec2{};
}

// A partly visible widget counts; one with no width or height does not.
bool OnScreen(const engine::Selectable& widget) {
  const auto* rect = widget.GetComponent<engine::RectTransform>();
  if (!rect) return false;
  const engine::Vec2 screen = engine::Application::Current().backend().ScreenSize();
  const engine::Rect area = rect->screenRect();
  return area.width > 0 && area.height > 0 && area.Overlaps({0, 0, screen.x, screen.y});
}

// Display-only sliders (progress and HP bars) are not interactable; the rest can be worked.
bool Workable(const engine::Selectable& widget) {
  return widget.IsInteractable() && OnScreen(widget);
}

// The cast gives null both when nothing is selected and when the selected widget is not an input
// field.
bool TypingText() {
  const auto* field =
      dynamic_cast<const engine::InputField*>(engine::EventSystem::Current().selected());
  return field && field->isFocused() && field->isActiveAndEnabled();
}

// Four bars just outside the widget's rectangle, drawn over it as its last children.
engine::GameObject& MakeFrame(engine::Selectable& widget) {
  engine::GameObject& frame =
      engine::CreateObject("KeyboardFocus", &widget.gameObject().transform());
  auto& area = frame.AddComponent<engine::RectTransform>();
  area.anchorMin = {0, 0};
  area.anchorMax = {1, 1};
  // Stretched anchors plus 2 * 6 pixels make the frame 12 larger than the widget both ways: a 200
  // x 50 button gets a 212 x 62 frame, which follows the widget's size.
  area.sizeDelta = {2 * kFrameGapPixels, 2 * kFrameGapPixels};
  struct Bar {
    engine::Vec2 anchorMin, anchorMax, pivot, size;
  };
  const float t = kFrameThicknessPixels;
  // Top, bottom, left and right bar. Each pivot lies on the frame's edge, so the 4 pixels of
  // thickness grow inwards and leave 6 - 4 = 2 pixels free around the widget.
  for (const Bar& bar :
       {Bar{{0, 1}, {1, 1}, {0.5f, 1}, {0, t}}, Bar{{0, 0}, {1, 0}, {0.5f, 0}, {0, t}},
        Bar{{0, 0}, {0, 1}, {0, 0.5f}, {t, 0}}, Bar{{1, 0}, {1, 1}, {1, 0.5f}, {t, 0}}}) {
    engine::GameObject& side = engine::CreateObject("Bar", &frame.transform());
    auto& rect = side.AddComponent<engine::RectTransform>();
    rect.anchorMin = bar.anchorMin;
    rect.anchorMax = bar.anchorMax;
    rect.pivot = bar.pivot;
    rect.sizeDelta = bar.size;
    rect.anchoredPosition = {0, 0};
    auto& image = side.AddComponent<engine::Image>();
    image.color = kFrameColor;
    // The bars lie over the widget's surroundings and must not catch clicks meant for what is
    // beneath.
    image.raycastTarget = false;
  }
  return frame;
}

}  // namespace

// Without a ScreenSwitcher in the scene the menus own the keys. The shown group is compared by
// address with the switcher's own members.
bool KeyboardNavigation::GameTakesKeys() {
  const auto* switcher = engine::FindObjectOfType<ScreenSwitcher>();
  if (!switcher) return false;
  // A dialog's answers are buttons to walk: the hero takes no input while a robber talks.
  const ScreenSwitcher::Group* shown = switcher->currentScreen();
  return shown == &switcher->_gameplay || shown == &switcher->_minigame ||
         shown == &switcher->_intro;
}

std::vector<engine::Selectable*> KeyboardNavigation::Reachable() {
  std::vector<engine::Selectable*> reachable;
  // The list is built anew for each call, so its pointers are meant for the current frame and
  // should not be kept.
  engine::VisitObjectsOfType<engine::Selectable>(false, [&](engine::Selectable& widget) {
    if (Workable(widget)) reachable.push_back(&widget);
    return true;
  });
  std::stable_sort(reachable.begin(), reachable.end(), [](auto* a, auto* b) {
    const engine::Vec2 ca = CentreOf(*a), cb = CentreOf(*b);
    if (std::abs(ca.y - cb.y) > kSameRowPixels) return ca.y > cb.y;  // origin bottom left
    return ca.x < cb.x;
  });
  return reachable;
}

void KeyboardNavigation::OnUpdate() {
  // Comes before the check for a key being bound, so a click during that wait also ends the use of
  // keys.
  if (engine::Input::State().pointerDown) _keysInUse = false;
  if (KeyBindingsPanel::IsListening) return;  // the next key is being bound
  // Start pauses and resumes a run; B backs out of the menus, as Escape does.
  if (KeyDown({"escape", "pad start"}) || (!GameTakesKeys() && KeyDown({"pad b"})))
    PressEscapeButton();
  engine::Selectable* current = _focused.Get();
  // GameTakesKeys is asked again here because the Escape button just pressed may have switched the
  // screen. The focus also goes when its widget can no longer be worked or the mouse took over.
  if (GameTakesKeys() || (current && !Workable(*current)) || (!_keysInUse && current))
    Focus(nullptr);
  if (GameTakesKeys()) return;
  const std::vector<engine::Selectable*> reachable = Reachable();
  // Runs before Navigate, so on a new screen a key pressed in this very frame already acts on the
  // first widget.
  if (_keysInUse && !_focused.Get() && !reachable.empty()) Focus(reachable.front());
  Navigate(reachable);
}

void KeyboardNavigation::Navigate(const std::vector<engine::Selectable*>& reachable) {
  // Read before Tab moves the focus: the answer must be about the field the keys were typed into,
  // not the one Tab leads to.
  const bool typing = TypingText();
  if (KeyDown({"tab"})) {
    const bool back = engine::Input::GetKey("left shift") || engine::Input::GetKey("right shift");
    StepFocus(reachable, back ? -1 : 1);
  }
  if (typing) return;  // the arrows, Space and Enter edit the text
  const bool up = KeyDown({"up", "pad dpup", "pad stick up"});
  const bool down = KeyDown({"down", "pad dpdown", "pad stick down"});
  const bool left = KeyDown({"left", "pad dpleft", "pad stick left"});
  const bool right = KeyDown({"right", "pad dpright", "pad stick right"});
  auto* slider = dynamic_cast<engine::Slider*>(_focused.Get());
  // Right wins when both are down. A slider at 0.95 moved right would reach 1.05 and is clamped to
  // 1; up and down give 0 here and so still leave the slider.
  const float slide = right ? kSliderStep : left ? -kSliderStep : 0;
  if (slider && slide != 0) {
    slider->SetNormalizedValue(std::clamp(slider->normalizedValue() + slide, 0.0f, 1.0f));
  } else {
    if (up) MoveFocus(reachable, {0, 1});
    if (down) MoveFocus(reachable, {0, -1});
    if (left) MoveFocus(reachable, {-1, 0});
    if (right) MoveFocus(reachable, {1, 0});
  }
  // Comes after the moves, so it acts on the widget focused by now. Without a focus it does
  // nothing, and it does not bring one up either.
  if (KeyDown({"return", "keypad enter", "space", "pad a"})) Submit();
}

void KeyboardNavigation::PressEscapeButton() {
  // Returning true goes on to the next marker, false ends the walk, so one call presses at most
  // one button.
  engine::VisitObjectsOfType<EscapeButton>(false, [](EscapeButton& marker) {
    auto* button = marker.GetComponent<engine::Button>();
    if (!button || !button->IsInteractable()) return true;
    button->Press();
    return false;
  });
}

// The nearest widget on that side, where being off the line counts double.
void KeyboardNavigation::MoveFocus(const std::vector<engine::Selectable*>& reachable,
                                   engine::Vec2 direction) {
  _keysInUse = true;
  engine::Selectable* current = _focused.Get();
  // The first direction key after the mouse brings up the focus on the first widget instead of
  // moving from anywhere.
  if (!current) return Focus(reachable.empty() ? nullptr : reachable.front());
  const engine::Vec2 from = CentreOf(*current);
  engine::Selectable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (engine::Selectable* widget : reachable) {
    const engine::Vec2 to = CentreOf(*widget);
    const float dx = to.x - from.x, dy = to.y - from.y;
    // Distance along the direction and distance off its line. Going right from (100, 100), a
    // widget at (200, 100) scores 100 + 0, one at (150, 140) scores 50 + 2 * 40 = 130, so the
    // straight but farther one wins.
    const float along = dx * direction.x + dy * direction.y;
    const float across = std::abs(dx * direction.y - dy * direction.x);
    // Drops widgets behind or level with the current one. If none is left, the focus stays where
    // it is.
    if (widget == current || along <= 1) continue;
    if (const float score = along + 2 * across; score < bestScore) {
      bestScore = score;
      best = widget;
    }
  }
  if (best) Focus(best);
}

void KeyboardNavigation::StepFocus(const std::vector<engine::Selectable*>& reachable, int step) {
  _keysInUse = true;
  if (reachable.empty()) return;
  const auto at = std::find(reachable.begin(), reachable.end(), _focused.Get());
  const long count = static_cast<long>(reachable.size());
  // A focus missing from the list starts at the first widget going forward, at the last going
  // back. Adding count keeps the remainder from going negative: with three widgets, back from 0
  // gives (0 - 1 + 3) % 3 = 2.
  const long index = at == reachable.end() ? (step > 0 ? 0 : count - 1)
                                           : ((at - reachable.begin()) + step + count) % count;
  Focus(reachable[static_cast<size_t>(index)]);
}

// Sliders and input fields match neither cast, so Enter leaves them alone.
void KeyboardNavigation::Submit() {
  engine::Selectable* widget = _focused.Get();
  if (!widget) return;
  if (auto* button = dynamic_cast<engine::Button*>(widget))
    button->Press();
  else if (auto* toggle = dynamic_cast<engine::Toggle*>(widget))
    toggle->SetIsOn(!toggle->isOn);
}

void KeyboardNavigation::Focus(engine::Selectable* widget) {
  // The same widget is passed over only while its frame still exists; otherwise the frame is built
  // again.
  if (widget == _focused.Get() && (!widget || _frame.Get())) return;
  // The old frame is a child of the widget the focus leaves, so it has to be removed by itself
  // before the new one replaces the reference.
  if (engine::GameObject* frame = _frame.Get()) engine::Destroy(*frame);
  _frame = nullptr;
  _focused = widget;
  if (widget) _frame = &MakeFrame(*widget);
  // A focused input field takes the typed text; one the focus left stops taking it.
  engine::EventSystem& events = engine::EventSystem::Current();
  if (auto* field = dynamic_cast<engine::InputField*>(widget)) {
    events.SetSelected(field);
    field->ActivateInputField();  // also when it was selected and Enter ended the typing
  } else if (TypingText()) {
    events.SetSelected(nullptr);
  }
}

VORN_TYPE(KeyboardNavigation) {
  t.Base<engine::Component>();
}
