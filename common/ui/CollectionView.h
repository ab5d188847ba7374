// The items of a collection in the inspector, with a button that adds one and a close button on
// each that removes it.
#pragma once

#include <memory>
#include <vector>

#include "common/ui/IMemberView.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/resources/ObjectTemplate.h"

namespace engine {
class Button;
}

namespace com::veltorn::common::serialization {
class TypeWrapper;
}

namespace com::veltorn::common::ui::serialization {

class SaveProcessorView;

class CollectionView : public engine::Component, public IMemberView {
 public:
  engine::Ref<engine::GameObject> _listArea;
  engine::Ref<engine::Button> _addItemButton;
  std::shared_ptr<engine::ObjectTemplate> _collectionItemViewTemplate;

  void OnCreate() override;
  void OnDestroy() override;
  void Init(const common::serialization::TypeWrapper* elementTypeWrapper, SaveProcessorView* view);
  IMemberView* AddItem();
  void RemoveItem(engine::GameObject& item, IMemberView* v);
  const std::vector<IMemberView*>& Items() const { return _member; }

  std::optional<std::string> Name() const override { return std::nullopt; }
  // Adds an item for a level named after a type the elements may have, when saving.
  IMemberView* AddLevel(const std::string& levelName, bool add) override;
  IMemberView* RemoveLevel() override { return nullptr; }
  std::vector<IMemberView*> GetCollectionLevels() override { return _member; }
  // A collection shows no value of its own: std::logic_error "not implemented".
  void SetValue(const std::string& value) override;
  std::optional<std::string> GetValue() override;
  engine::GameObject& ViewObject() override { return gameObject(); }

 private:
  const common::serialization::TypeWrapper* _elementTypeWrapper = nullptr;
  SaveProcessorView* _view = nullptr;
  std::vector<IMemberView*> _member;
  int _addListener = 0;
};

}  // namespace com::veltorn::common::ui::serialization
