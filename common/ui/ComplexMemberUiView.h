// A composite value in the inspector: a foldout with a child view per member, a collection's
// items, and a selector of the derived type where the member allows one. It answers to up to
// three nested levels in turn: its name, its type, then its members.
#pragma once

#include <memory>
#include <vector>

#include "common/ui/FoldoutComponent.h"
#include "common/ui/IMemberView.h"
#include "engine/resources/ObjectTemplate.h"

namespace engine {
class Dropdown;
}

namespace com::veltorn::common::serialization {
class MemberWrapper;
class TypeWrapper;
}  // namespace com::veltorn::common::serialization

namespace com::veltorn::common::ui::serialization {

class CollectionView;
class SaveProcessorView;
using common::serialization::MemberWrapper;
using common::serialization::TypeWrapper;

class ComplexMemberUiView : public FoldoutComponent, public IMemberView {
 public:
  engine::Ref<engine::Dropdown> _inheritTypeView;
  std::shared_ptr<engine::ObjectTemplate> _collectionViewTemplate;

  void OnCreate() override;
  void OnDestroy() override;
  void Init(const std::optional<std::string>& memberName, const TypeWrapper* tw, SaveProcessorView* view,
            bool allowInheritance);
  void Init(const MemberWrapper& memberWrapper, SaveProcessorView* view);
  void SetCurrentTypeWrapper(const TypeWrapper* wrapper);
  const TypeWrapper* CurrentTypeWrapper() const { return _currentTypeWrapper; }
  const std::vector<IMemberView*>& Members() const { return _member; }
  CollectionView* Collection() const { return _collectionView; }
  std::string ToString() const;

  std::optional<std::string> Name() const override;
  IMemberView* AddLevel(const std::string& levelName, bool add) override;
  IMemberView* RemoveLevel() override;
  std::vector<IMemberView*> GetCollectionLevels() override;
  // A composite shows no value of its own: std::logic_error "not implemented".
  void SetValue(const std::string& value) override;
  std::optional<std::string> GetValue() override;
  engine::GameObject& ViewObject() override { return gameObject(); }
  void ResetLevels() override;

 private:
  std::vector<IMemberView*> _member;
  SaveProcessorView* _view = nullptr;
  bool _inheritAllowed = false;
  bool _inheritLevel = false;
  bool _nameLevel = false;
  const TypeWrapper* _initialTypeWrapper = nullptr;
  const TypeWrapper* _currentTypeWrapper = nullptr;
  std::vector<std::string> _availableTypes;
  CollectionView* _collectionView = nullptr;
  std::optional<std::string> _name;
  int _selectorListener = 0;
};

}  // namespace com::veltorn::common::ui::serialization
