// Builds the inspector's view tree for a type from its wrapper: a text input for a basic value,
// a drop-down for an enumeration, a foldout for a composite (with a collection's list), and
// shows an object in it or reads the edited object back, through the view processor.
#pragma once

#include <memory>

#include "common/save/SaveProcessor.h"
#include "common/ui/IMemberView.h"
#include "common/serialization/MemberWrapper.h"
#include "common/serialization/TypeWrapper.h"
#include "common/ui/SaveProcessorUi.h"
#include "engine/core/Component.h"
#include "engine/resources/ObjectTemplate.h"

namespace com::veltorn::common::ui::serialization {

class SaveProcessorView : public engine::Component {
 public:
  // Copied for each view; scene data.
  std::shared_ptr<engine::ObjectTemplate> BasicMemberUiView;
  std::shared_ptr<engine::ObjectTemplate> EnumMemberUiView;
  std::shared_ptr<engine::ObjectTemplate> ComplexMemberUiView;

  // Builds the tree for `initialType`, replacing the one shown before.
  void SetType(const engine::meta::TypeDesc& initialType);
  IMemberView* CreateView(const std::optional<std::string>& viewName,
                          const common::serialization::TypeWrapper* typeWrapper, bool allowInheritance);
  IMemberView* CreateView(const common::serialization::MemberWrapper& memberWrapper);
  IMemberView* Root() const { return _root; }

  // Builds the tree for the object's type and shows the object in it.
  void Show(const engine::meta::Value& object);
  template <typename T>
  void Show(T& object) {
    Show(save::ValueOf(object));
  }
  // Loads what the views show into `object`.
  void ReadInto(const engine::meta::Value& object);
  template <typename T>
  void ReadInto(T& object) {
    ReadInto(save::ValueOf(object));
  }

 private:
  IMemberView* CreateBasicView(const std::optional<std::string>& viewName,
                               const common::serialization::TypeWrapper& typeWrapper);

  SaveProcessorUi _processor;
  IMemberView* _root = nullptr;
};

}  // namespace com::veltorn::common::ui::serialization
