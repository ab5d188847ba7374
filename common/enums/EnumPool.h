// A pool of named members of T (an IEnum and IIndexed class), each numbered by its place when it
// joins; as a converter it stores a member as its name. Values are std::shared_ptr<T>.
#pragma once

#include "common/enums/IEnum.h"
#include "common/enums/IIndexed.h"
#include "common/enums/StoredPool.h"
#include "common/util/FlaggedList.h"
#include "common/save/SaveProcessor.h"
#include "common/util/ISerializerStringConverter.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace com::veltorn::common::enums {

template <typename T>
requires std::is_base_of_v<IEnum, T> && std::is_base_of_v<IIndexed, T>
class EnumPool : public util::ISerializerStringConverter, public PoolMembers<T> {
 public:
  // Registered the first time a registered type holds a pool of T (EnumPoolOfT).
  static void DescribeType(engine::meta::TypeBuilder<EnumPool>& t) { DescribeStoredPool(t); }

  const util::IFlaggedReadOnlyList<std::shared_ptr<T>>& Values() const { return *_enums; }

  void AddEnum(std::shared_ptr<T> en) {
    en->InitializeIndex(_enums->Count());
    _enums->Add(std::move(en));
  }
  // The first member named exactly `name`, or nullptr.
  std::shared_ptr<T> GetByName(std::string_view name) const {
    for (const auto& member : _enums->ReadOnly()) {
      if (member->Name() == name) return member;
    }
    return nullptr;
  }

  std::any ConvertFromString(const std::string& xml) const override {
    auto member = GetByName(xml);
    return member ? std::any(std::move(member)) : std::any();
  }
  std::optional<std::string> ConvertToString(const std::any& obj) const override {
    const auto* member = std::any_cast<std::shared_ptr<T>>(&obj);
    if (!member || !*member) return std::nullopt;
    return (*member)->Name();
  }

  // After a load: numbers the members by their place and registers the pool as the text
  // converter of T, so that references to members are stored as names. The converter shares
  // this pool's members: one added later converts too.
  void OnDeserialize(save::SaveProcessor& processor) {
    for (int i = 0; i < _enums->Count(); ++i) (*_enums)[i]->InitializeIndex(i);
    auto sharing = std::make_shared<EnumPool>();
    sharing->_enums = _enums;
    processor.SetConverter(engine::meta::Describe<T>(), std::move(sharing));
  }

 private:
  using PoolMembers<T>::_enums;
};

}  // namespace com::veltorn::common::enums
