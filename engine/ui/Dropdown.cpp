/*
 * Keeps a chosen index in step with a caption and builds the pop-up list from a template on
 * demand. A click goes through Show, which clones the template, makes one item per option and puts
 * a full-canvas blocker beneath; item and blocker callbacks lead back to SetValue and Hide. The
 * two private refs to list and blocker are the only open or closed state, so whatever creates
 * those objects must store them for Hide to destroy.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

VORN_TYPE(DropdownOption) {
  t.Field("text", &DropdownOption::text);
}

VORN_TYPE(Dropdown) {
  t.Base<Selectable>();
  t.Field("options", &Dropdown::options);
  t.Field("value", &Dropdown::value);
  t.Field("captionText", &Dropdown::captionText);
  t.Field("template", &Dropdown::listTemplate);
  t.Field("itemText", &Dropdown::itemText);
  t.Field("onValueChanged", &Dropdown::onValueChanged);
  t.Method("Show", &Dropdown::Show);
  t.Method("Hide", &Dropdown::Hide);
}

namespace {

// The open list draws over the rest of its canvas, and the blocker just under it.
constexpr int kListSortingOrder = 30000;

// Child indices from `ancestor` down to `descendant`.
std::vector<int> PathBetween(const Transform& ancestor, const Transform& descendant) {
  std::vector<int> path;
  // Inserting at the front turns the upward walk into a top-down path. Equal transforms give an
  // empty path, which Follow resolves to its starting point.
  for (const Transform* t = &descendant; t && t != &ancestor; t = t->parent())
    path.insert(path.begin(), t->GetSiblingIndex());
  return path;
}

Transform* Follow(Transform& from, const std::vector<int>& path) {
  Transform* t = &from;
  for (int index : path) {
    // A copy with fewer children than the path expects yields nullptr, which callers have to
    // check.
    if (index >= t->childCount()) return nullptr;
    t = t->GetChild(index);
  }
  return t;
}

}  // namespace

void Dropdown::Set(int index, bool notify) {
  // With no options this stays 0 instead of -1, because std::clamp needs its upper bound to be no
  // lower than its lower one. With three options, index 7 becomes 2.
  const int last = std::max(0, static_cast<int>(options.size()) - 1);
  const int clamped = std::clamp(index, 0, last);
  // Choosing the current value again neither refreshes the caption nor calls the listeners.
  if (clamped == value) return;
  value = clamped;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value);
}

void Dropdown::SetValue(int index) {
  Set(index, true);
}

void Dropdown::SetValueWithoutNotify(int index) {
  Set(index, false);
}

void Dropdown::RefreshShownValue() {
  // The index is a public field and may be out of range here, for example with an empty option
  // list; the caption is then blank.
  if (Text* caption = captionText.Get())
    caption->text =
        value >= 0 && value < static_cast<int>(options.size()) ? options[value].text : "";
}

void Dropdown::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  if (isExpanded()) {
    Hide();
  } else {
    Show();
  }
}

void Dropdown::Show() {
  if (isExpanded() || !IsInteractable() || options.empty()) return;
  if (!listTemplate || !itemText || !itemText->transform().IsChildOf(listTemplate->transform())) {
    Log::Warningf("Dropdown '{}' has no template with an item label; the list cannot open",
                  gameObject().name);
    return;
  }
  if (GameObject* list = BuildList()) {
    _list = list;
    AddBlocker();
  }
}

GameObject* Dropdown::BuildList() {
  Transform& templ = listTemplate->transform();
  // Climbs from the label to the nearest object with a Toggle, which is the item to repeat. If
  // none is found below the template root, the label's direct parent serves as the item and gets a
  // Toggle later.
  Transform* itemOriginal = &itemText->transform();
  while (itemOriginal != &templ && !itemOriginal->gameObject().GetComponent<Toggle>())
    itemOriginal = itemOriginal->parent();
  if (itemOriginal == &templ) itemOriginal = itemText->transform().parent();
  // The paths are taken from the template because the refs point into it and not into the clone;
  // the same child indices lead to the matching objects in the copy.
  const std::vector<int> itemPath = PathBetween(templ, *itemOriginal);
  const std::vector<int> labelPath = PathBetween(*itemOriginal, itemText->transform());

  GameObject& list = Instantiate(templ.gameObject(), templ.parent());
  list.name = "Dropdown List";
  list.AddComponent<Canvas>().sortingOrder = kListSortingOrder;
  // The template is kept inactive, so its clone has to be switched on.
  list.SetActive(true);
  Transform* firstItem = Follow(list.transform(), itemPath);
  // The list is still returned, so that Show records it and Hide can destroy it.
  if (!firstItem) return &list;

  const Ref<Dropdown> self(this);
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    // The cloned template already holds one item, which serves option 0; the later options are
    // copies of it.
    GameObject& item = i == 0 ? firstItem->gameObject()
                              : Instantiate(firstItem->gameObject(), firstItem->parent());
    item.name = "Item " + std::to_string(i) + ": " + options[i].text;
    if (RectTransform* rect = item.GetComponent<RectTransform>(); rect && i > 0) {
      const RectTransform& first = *firstItem->gameObject().GetComponent<RectTransform>();
      // Items stack downwards by the first one's height: with the first at y = -10 and 20 high,
      // option 2 sits at -50.
      rect->SetAnchoredPosition(
          {first.anchoredPosition.x,
           first.anchoredPosition.y - first.size().y * static_cast<float>(i)});
    }
    if (Transform* label = Follow(item.transform(), labelPath))
      if (Text* text = label->gameObject().GetComponent<Text>()) text->text = options[i].text;
    Toggle* toggle = item.GetComponent<Toggle>();
    if (!toggle) toggle = &item.AddComponent<Toggle>();
    // Set silently, so that marking the current choice does not count as picking it.
    toggle->SetIsOnWithoutNotify(i == value);
    // The new toggle state is ignored: clicking the item already chosen switches it off, yet must
    // still close the list. The Ref makes the callback do nothing once the dropdown is gone.
    toggle->onValueChanged.AddListener([self, i](bool) {
      if (Dropdown* dropdown = self.Get()) {
        dropdown->SetValue(i);
        dropdown->Hide();
      }
    });
  }
  return &list;
}

void Dropdown::AddBlocker() {
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  Transform* root = canvas ? &canvas->rootCanvas().transform() : nullptr;
  GameObject& blocker = CreateObject("Blocker", root);
  RectTransform& rect = blocker.AddComponent<RectTransform>();
  // Anchors at opposite corners with a zero sizeDelta stretch the blocker over its whole parent.
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  rect.SetAnchoredPosition({0, 0});
  blocker.AddComponent<Canvas>().sortingOrder = kListSortingOrder - 1;
  // The image is invisible, but it is a raycast target by default and so gives the button
  // something to be hit on.
  blocker.AddComponent<Image>().color = Color::Clear();
  const Ref<Dropdown> self(this);
  blocker.AddComponent<Button>().onClick.AddListener([self] {
    if (Dropdown* dropdown = self.Get()) dropdown->Hide();
  });
  _blocker = &blocker;
}

void Dropdown::Hide() {
  if (GameObject* list = _list.Get()) Destroy(*list);
  if (GameObject* blocker = _blocker.Get()) Destroy(*blocker);
  // Clearing the refs makes isExpanded() false at once, whenever the destroyed objects actually
  // go. Calling this on a closed dropdown changes nothing.
  _list = nullptr;
  _blocker = nullptr;
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The blocker is not a child of this object, so it would stay and keep catching clicks if the
  // dropdown were disabled while open.
  Hide();
}

}  // namespace engine
