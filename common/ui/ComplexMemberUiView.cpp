/*
 * Builds the views below a composite value and rebuilds them when its concrete type changes. Init
 * decides whether the type can be chosen, and SetCurrentTypeWrapper replaces the children, whether
 * the call comes from Init, the selector or AddLevel. Saving and loading code walks the tree
 * through AddLevel and RemoveLevel, with _nameLevel and _inheritLevel recording how far this view
 * has been entered.
 */
#include "common/ui/ComplexMemberUiView.h"

#include <algorithm>
#include <stdexcept>

#include "common/serialization/CollectionTypeWrapper.h"
#include "common/serialization/MemberWrapper.h"
#include "common/ui/CollectionView.h"
#include "common/ui/SaveProcessorView.h"
#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

namespace com::veltorn::common::ui::serialization {

namespace {

constexpr const char* kNoValue = "Null";

}  // namespace

void ComplexMemberUiView::OnCreate() {
  // The override hides the base method, so the foldout's own listeners have to be set up
  // explicitly.
  FoldoutComponent::OnCreate();
  if (!_inheritTypeView) return;
  _selectorListener = _inheritTypeView->onValueChanged.AddListener([this](int i) {
    const std::string* chosen =
        i >= 0 && i < static_cast<int>(_availableTypes.size()) ? &_availableTypes[static_cast<std::size_t>(i)] : nullptr;
    const auto& available = _initialTypeWrapper ? _initialTypeWrapper->AvailableTypes() : std::vector<std::string>{};
    // The "Null" entry is not among the wrapper's own types, so choosing it, or an index out of
    // range, clears the current type.
    if (chosen && std::find(available.begin(), available.end(), *chosen) != available.end())
      SetCurrentTypeWrapper(_initialTypeWrapper->GetPolymorphicTypeWrapper(*chosen));
    else
      SetCurrentTypeWrapper(nullptr);
  });
}

void ComplexMemberUiView::OnDestroy() {
  FoldoutComponent::OnDestroy();
  if (_inheritTypeView) _inheritTypeView->onValueChanged.RemoveListener(_selectorListener);
}

void ComplexMemberUiView::Init(const std::optional<std::string>& memberName, const TypeWrapper* tw,
                               SaveProcessorView* view, bool allowInheritance) {
  _name = memberName;
  if (_titleField) _titleField->text = memberName ? *memberName : tw->Name();
  _view = view;
  _initialTypeWrapper = tw;
  _nameLevel = false;
  // A selector needs at least two types to choose from as well as the member's permission.
  // Otherwise the declared type is used at once.
  if (tw->AvailableTypes().size() > 1 && allowInheritance) {
    if (_inheritTypeView) _inheritTypeView->gameObject().SetActive(true);
    _inheritAllowed = true;
    // The extra entry shifts the types by one: for Circle and Square the options are Null, Circle,
    // Square, and index 2 means Square.
    _availableTypes = {kNoValue};
    _availableTypes.insert(_availableTypes.end(), tw->AvailableTypes().begin(), tw->AvailableTypes().end());
    if (_inheritTypeView) {
      _inheritTypeView->options.clear();
      for (const auto& name : _availableTypes) _inheritTypeView->options.push_back({name});
    }
    SetCurrentTypeWrapper(nullptr);
    return;
  }
  // A nameless value that allows inheritance but has no choice takes its type's name, so it still
  // answers to a level of that name. One that doesn't allow it has no level of its own: its area
  // stays open and the clickable title is hidden.
  if (!_name) {
    if (allowInheritance) {
      _name = tw->Name();
    } else {
      _foldoutState.SetState(true);
      if (_clickableArea) _clickableArea->gameObject().SetActive(false);
    }
  }
  if (_inheritTypeView) _inheritTypeView->gameObject().SetActive(false);
  _inheritAllowed = false;
  SetCurrentTypeWrapper(_initialTypeWrapper);
}

void ComplexMemberUiView::Init(const MemberWrapper& memberWrapper, SaveProcessorView* view) {
  // An omitted outer name becomes nullopt, which makes the members answer directly in place of the
  // name level.
  Init(memberWrapper.OmitOuterName ? std::nullopt : std::optional<std::string>(memberWrapper.Name),
       memberWrapper.TypeWrapper, view, memberWrapper.AllowInheritance);
}

void ComplexMemberUiView::SetCurrentTypeWrapper(const TypeWrapper* wrapper) {
  // The same type again keeps the children, and with them the values already entered.
  if (wrapper == _currentTypeWrapper) return;
  _currentTypeWrapper = wrapper;
  if (_inheritAllowed && _inheritTypeView) {
    int index = 0;
    if (wrapper) {
      auto found = std::find(_availableTypes.begin(), _availableTypes.end(), wrapper->Name());
      // A type that isn't in the list is shown as entry 0, "Null".
      index = found == _availableTypes.end() ? 0 : static_cast<int>(found - _availableTypes.begin());
    }
    // Set without notification, since the selector's listener would call this method again.
    _inheritTypeView->SetValueWithoutNotify(index);
  }
  // The entered type level belonged to the old type, so it is closed along with the old children.
  _inheritLevel = false;
  for (IMemberView* child : _member) engine::Destroy(child->ViewObject());
  _member.clear();
  if (_collectionView) {
    engine::Destroy(_collectionView->gameObject());
    _collectionView = nullptr;
  }
  // With no type the old views are gone and nothing replaces them.
  if (!wrapper || !_view) return;
  engine::Transform* area = _collapsedArea ? &_collapsedArea->transform() : &transform();
  if (const auto* collection = dynamic_cast<const common::serialization::CollectionTypeWrapper*>(wrapper);
      collection && _collectionViewTemplate) {
    engine::GameObject& object = engine::Instantiate(_collectionViewTemplate->root(), area);
    _collectionView = object.GetComponent<CollectionView>();
    if (_collectionView) _collectionView->Init(collection->ElementTypeWrapper, _view);
  }
  // Tested independently of the collection check, so a wrapper that is both kinds shows items and
  // members.
  if (const auto* complex = dynamic_cast<const common::serialization::ComplexTypeWrapper*>(wrapper)) {
    for (const auto& member : complex->Members()) {
      IMemberView* child = _view->CreateView(*member);
      if (!child) continue;
      child->ViewObject().transform().SetParent(area, false);
      _member.push_back(child);
    }
  }
}

std::optional<std::string> ComplexMemberUiView::Name() const {
  // Gives the name of the next level to enter: the member's name first, then the chosen type.
  // Nullopt means that neither applies.
  if (_name && !_nameLevel) return _name;
  if (_inheritAllowed && _currentTypeWrapper) return _currentTypeWrapper->Name();
  return std::nullopt;
}

IMemberView* ComplexMemberUiView::AddLevel(const std::string& levelName, bool add) {
  // Each successful call enters one level. For a member "shape" with a selectable type,
  // AddLevel("shape") sets _nameLevel, AddLevel("Circle") sets _inheritLevel, and
  // AddLevel("radius") goes on to the children. A name that doesn't match returns null and changes
  // nothing here.
  if (_name && !_nameLevel) {
    if (*_name != levelName) return nullptr;
    _nameLevel = true;
    return this;
  }
  if (_inheritAllowed && !_inheritLevel) {
    // With add the named type is selected and its children are built; without it the name must
    // match the type already chosen.
    if (add) {
      const TypeWrapper* w = _initialTypeWrapper->GetPolymorphicTypeWrapper(levelName);
      if (!w) return nullptr;
      SetCurrentTypeWrapper(w);
    } else if (!_currentTypeWrapper || _currentTypeWrapper->Name() != levelName) {
      return nullptr;
    }
    // Set after the type switch, because SetCurrentTypeWrapper clears this flag when the type
    // changes.
    _inheritLevel = true;
    return this;
  }
  if (_collectionView)
    if (IMemberView* found = _collectionView->AddLevel(levelName, add)) return found;
  for (IMemberView* child : _member)
    if (IMemberView* found = child->AddLevel(levelName, add)) return found;
  return nullptr;
}

IMemberView* ComplexMemberUiView::RemoveLevel() {
  // Levels close in the reverse order of entry, one per call: the type first, then the name.
  if (_inheritLevel) _inheritLevel = false;
  else if (_name && _nameLevel) _nameLevel = false;
  return nullptr;
}

std::vector<IMemberView*> ComplexMemberUiView::GetCollectionLevels() {
  // Before the name is entered there is nothing to list. With the type level still to enter, the
  // view lists itself; after that it gathers the levels of its members and the collection's items.
  if (_name && !_nameLevel) return {};
  if (_inheritAllowed && !_inheritLevel) return {this};
  std::vector<IMemberView*> levels;
  for (IMemberView* child : _member) {
    const auto below = child->GetCollectionLevels();
    levels.insert(levels.end(), below.begin(), below.end());
  }
  if (_collectionView) levels.insert(levels.end(), _collectionView->Items().begin(), _collectionView->Items().end());
  return levels;
}

void ComplexMemberUiView::ResetLevels() {
  // A flag left from an earlier walk would make AddLevel skip that level, so the whole subtree is
  // reset.
  _nameLevel = false;
  _inheritLevel = false;
  for (IMemberView* child : _member) child->ResetLevels();
  if (_collectionView)
    for (IMemberView* item : _collectionView->Items()) item->ResetLevels();
}

std::string ComplexMemberUiView::ToString() const {
  return _name.value_or("") + " " + (_initialTypeWrapper ? _initialTypeWrapper->Name() : "");
}

void ComplexMemberUiView::SetValue(const std::string&) { throw std::logic_error("not implemented"); }

std::optional<std::string> ComplexMemberUiView::GetValue() { throw std::logic_error("not implemented"); }

}  // namespace com::veltorn::common::ui::serialization

VORN_TYPE(com::veltorn::common::ui::serialization::ComplexMemberUiView) {
  using View = com::veltorn::common::ui::serialization::ComplexMemberUiView;
  // The title, click area and images are described with the base, so just the two added fields
  // follow.
  t.Base<com::veltorn::common::ui::FoldoutComponent>();
  t.Field("_inheritTypeView", &View::_inheritTypeView);
  t.Field("_collectionViewTemplate", &View::_collectionViewTemplate);
}
