/*
 * Turns a type's wrapper into a tree of views copied from templates, and moves object data through
 * that tree with one processor. SetType makes the root, and a composite view is handed this
 * component in Init along with its wrapper. Show builds a new tree before it saves the object into
 * it, while ReadInto loads from the tree that is already there, so a Show or SetType for the same
 * type has to come first.
 */
#include "common/ui/SaveProcessorView.h"

#include "common/serialization/BasicTypeWrapper.h"
#include "common/serialization/ComplexTypeWrapper.h"
#include "common/serialization/MemberWrapper.h"
#include "common/serialization/TypeWrapperPool.h"
#include "common/ui/BasicMemberUiView.h"
#include "common/ui/ComplexMemberUiView.h"
#include "common/ui/EnumMemberUiView.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/meta/Type.h"

namespace com::veltorn::common::ui::serialization {

using common::serialization::BasicTypeWrapper;
using common::serialization::ComplexTypeWrapper;
using common::serialization::TypeWrapperPool;

namespace {

// A copy made below the inspector, so that it lives in the inspector's scene (a view made in
// another scene would go when that scene is unloaded) until its owner moves it into place.
template <typename View>
View* Copy(const std::shared_ptr<engine::ObjectTemplate>& view, engine::Transform& inspector) {
  // An unset template gives nullptr, which the callers return without calling Init.
  if (!view) return nullptr;
  return engine::Instantiate(view->root(), &inspector).GetComponent<View>();
}

}  // namespace

void SaveProcessorView::SetType(const engine::meta::TypeDesc& initialType) {
  if (_root) engine::Destroy(_root->ViewObject());
  const auto& wrapper = TypeWrapperPool::Instance().GetWrapper(initialType);
  // _root is nullptr when the type gets no view; the processor then refuses every level that is
  // not omitted.
  _root = CreateView(wrapper.Name(), &wrapper, false);
  if (_root) _root->ViewObject().transform().SetParent(&transform(), false);
  _processor.SetRootView(_root);
}

IMemberView* SaveProcessorView::CreateView(const std::optional<std::string>& viewName,
                                           const common::serialization::TypeWrapper* tw,
                                           bool allowInheritance) {
  if (!tw) return nullptr;
  // An item of a collection of basic values answers to its type's name, so it can be loaded back.
  if (dynamic_cast<const BasicTypeWrapper*>(tw)) return CreateBasicView(viewName ? viewName : tw->Name(), *tw);
  // Only basic and composite wrappers have a view; any other kind gives nullptr.
  if (!dynamic_cast<const ComplexTypeWrapper*>(tw)) return nullptr;
  // Inside this class the field ComplexMemberUiView hides the view class of the same name, so the
  // class has to be written with its namespace.
  auto* view = Copy<serialization::ComplexMemberUiView>(ComplexMemberUiView, transform());
  if (view) view->Init(viewName, tw, this, allowInheritance);
  return view;
}

IMemberView* SaveProcessorView::CreateView(const common::serialization::MemberWrapper& memberWrapper) {
  const auto* tw = memberWrapper.TypeWrapper;
  // This test comes before the composite one because a member shown as one value gets a basic view
  // even when its type is composite.
  if (memberWrapper.IsOneValueView() || dynamic_cast<const BasicTypeWrapper*>(tw))
    return CreateBasicView(memberWrapper.Name, *tw);
  if (!dynamic_cast<const ComplexTypeWrapper*>(tw)) return nullptr;
  auto* view = Copy<serialization::ComplexMemberUiView>(ComplexMemberUiView, transform());
  if (view) view->Init(memberWrapper, this);
  return view;
}

IMemberView* SaveProcessorView::CreateBasicView(const std::optional<std::string>& viewName,
                                                const common::serialization::TypeWrapper& tw) {
  // The callers do not tell enumerations from other basic values; the type's kind decides here,
  // and only the enumeration view is given the type.
  if (tw.Type->kind == engine::meta::TypeKind::Enum) {
    auto* view = Copy<serialization::EnumMemberUiView>(EnumMemberUiView, transform());
    if (view) view->Init(viewName, *tw.Type);
    return view;
  }
  auto* view = Copy<serialization::BasicMemberUiView>(BasicMemberUiView, transform());
  if (view) view->Init(viewName);
  return view;
}

// The tree is rebuilt even for the type already shown, so a pointer from Root() must not be kept
// across this call. The object must carry a type.
void SaveProcessorView::Show(const engine::meta::Value& object) {
  SetType(*object.type);
  _processor.SaveObject(object);
}

void SaveProcessorView::ReadInto(const engine::meta::Value& object) {
  // A walk that failed midway can leave levels entered both in the views and in the processor;
  // both are reset so that loading starts at the root.
  if (_root) _root->ResetLevels();
  _processor.SetRootView(_root);
  _processor.LoadObject(object, *object.type);
}

}  // namespace com::veltorn::common::ui::serialization

VORN_TYPE(com::veltorn::common::ui::serialization::SaveProcessorView) {
  using View = com::veltorn::common::ui::serialization::SaveProcessorView;
  t.Base<engine::Component>();
  t.Field("BasicMemberUiView", &View::BasicMemberUiView);
  t.Field("EnumMemberUiView", &View::EnumMemberUiView);
  t.Field("ComplexMemberUiView", &View::ComplexMemberUiView);
}
