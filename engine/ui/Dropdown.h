// A choice among text options: the caption shows the chosen one; a click opens a list built from
// the template (an inactive child holding one item: a Toggle with a Text label), one item per
// option, over a screen-wide blocker; picking an item (or clicking beside the list) closes it.
// Changes of the value call onValueChanged with the new index.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class GameObject;
class RectTransform;
class Text;

struct DropdownOption {
  std::string text;
};

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  std::vector<DropdownOption> options;
  // The chosen index; write it through SetValue so that it is clamped and listeners hear of it.
  int value = 0;
  Ref<Text> captionText;
  Ref<RectTransform> listTemplate;
  Ref<Text> itemText;  // the label of the template's item
  UIEvent<int> onValueChanged;

  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  // Shows the chosen option's text in the caption.
  void RefreshShownValue();

  void Show();
  void Hide();
  bool isExpanded() const { return static_cast<bool>(_list); }
  // The open list's object (nullptr while closed).
  GameObject* list() const { return _list.Get(); }

  void OnPointerClick(const PointerEventData& event) override;
  void OnStart() override { RefreshShownValue(); }
  void OnDisable() override;

 private:
  void Set(int index, bool notify);
  GameObject* BuildList();
  void AddBlocker();

  Ref<GameObject> _list;
  Ref<GameObject> _blocker;
};

}  // namespace engine
