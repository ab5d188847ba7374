/*
 * Builds and removes the rows of a collection. Init supplies the element type and the
 * SaveProcessorView that creates element views; until then the add button does nothing. Rows come
 * from AddItem, called by the button or by AddLevel, and _member keeps their views in the order
 * they were added.
 */
#include "common/ui/CollectionView.h"

#include <algorithm>
#include <stdexcept>

#include "common/serialization/TypeWrapper.h"
#include "common/ui/CollectionItemView.h"
#include "common/ui/SaveProcessorView.h"
#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "engine/ui/Button.h"

namespace com::veltorn::common::ui::serialization {

void CollectionView::OnCreate() {
  if (_addItemButton)
    _addListener = _addItemButton->onClick.AddListener([this] {
      if (_elementTypeWrapper) AddItem();
    });
}

void CollectionView::OnDestroy() {
  if (_addItemButton) _addItemButton->onClick.RemoveListener(_addListener);
}

void CollectionView::Init(const common::serialization::TypeWrapper* elementTypeWrapper,
                          SaveProcessorView* view) {
  _elementTypeWrapper = elementTypeWrapper;
  _view = view;
}

IMemberView* CollectionView::AddLevel(const std::string& levelName, bool add) {
  // The name is checked before a row is made, so an unknown type name leaves no empty item behind.
  // With add false no existing item is searched; the result is null.
  if (!add || !_elementTypeWrapper || !_elementTypeWrapper->GetPolymorphicTypeWrapper(levelName))
    return nullptr;
  IMemberView* item = AddItem();
  // The new item gets the same level name, so that it can choose its type or enter its name level.
  return item ? item->AddLevel(levelName, true) : nullptr;
}

IMemberView* CollectionView::AddItem() {
  if (!_view || !_collectionItemViewTemplate) return nullptr;
  // The element view is created before the row, so a type without a view adds nothing to the list.
  IMemberView* v = _view->CreateView(std::nullopt, _elementTypeWrapper, true);
  if (!v) return nullptr;
  engine::GameObject& itemObject = engine::Instantiate(
      _collectionItemViewTemplate->root(), _listArea ? &_listArea->transform() : &transform());
  auto* item = itemObject.GetComponent<CollectionItemView>();
  // A template without an item component or an area holds the view directly in its root.
  engine::GameObject* area = item && item->Area ? item->Area.Get() : &itemObject;
  v->ViewObject().transform().SetParent(&area->transform(), false);
  _member.push_back(v);
  if (item && item->CloseButton)
    item->CloseButton->onClick.AddListener([this, &itemObject, v] { RemoveItem(itemObject, v); });
  return v;
}

void CollectionView::RemoveItem(engine::GameObject& item, IMemberView* v) {
  // The pointer leaves _member before the row is destroyed, so Items() doesn't hand out a view
  // that is going away.
  std::erase(_member, v);
  engine::Destroy(item);
}

void CollectionView::SetValue(const std::string&) { throw std::logic_error("not implemented"); }

std::optional<std::string> CollectionView::GetValue() { throw std::logic_error("not implemented"); }

}  // namespace com::veltorn::common::ui::serialization

VORN_TYPE(com::veltorn::common::ui::serialization::CollectionView) {
  using View = com::veltorn::common::ui::serialization::CollectionView;
  t.Base<engine::Component>();
  t.Field("_listArea", &View::_listArea);
  t.Field("_addItemButton", &View::_addItemButton);
  t.Field("_collectionItemViewTemplate", &View::_collectionItemViewTemplate);
}
