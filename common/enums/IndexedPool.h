// A pool of indexed members of T, each numbered by its place when it joins; as a converter it
// stores a member as its decimal index. Values are std::shared_ptr<T>.
#pragma once

#include "common/enums/IIndexed.h"
#include "common/enums/StoredPool.h"
#include "common/util/FlaggedList.h"
#include "common/save/SaveProcessor.h"
#include "common/util/ISerializerStringConverter.h"

#include <any>
#include <charconv>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace com::veltorn::common::enums {

template <typename T>
requires std::is_base_of_v<IIndexed, T>
class IndexedPool : public util::ISerializerStringConverter, public PoolMembers<T> {
 public:
  // Registered the first time a registered type holds a pool of T (IndexedPoolOfT).
  static void DescribeType(engine::meta::TypeBuilder<IndexedPool>& t) { DescribeStoredPool(t); }

  const util::IFlaggedReadOnlyList<std::shared_ptr<T>>& Values() const { return *_enums; }

  void AddIndexed(std::shared_ptr<T> en) {
    en->InitializeIndex(_enums->Count());
    _enums->Add(std::move(en));
  }
  // Throws std::out_of_range for an index that no member has.
  const std::shared_ptr<T>& GetByIndex(int index) const {
    if (index < 0 || index >= _enums->Count()) {
      throw std::out_of_range("IndexedPool: no member at index " + std::to_string(index));
    }
    return (*_enums)[index];
  }

  // Throws std::invalid_argument for text that is not a decimal integer.
  std::any ConvertFromString(const std::string& xml) const override {
    int index = 0;
    const char* end = xml.data() + xml.size();
    const auto [stop, error] = std::from_chars(xml.data(), end, index);
    if (error != std::errc{} || stop != end) {
      throw std::invalid_argument("IndexedPool: \"" + xml + "\" is not a decimal index");
    }
    return GetByIndex(index);
  }
  std::optional<std::string> ConvertToString(const std::any& obj) const override {
    const auto* member = std::any_cast<std::shared_ptr<T>>(&obj);
    if (!member || !*member) return std::nullopt;
    return std::to_string((*member)->Index());
  }

  // After a load: numbers the members by their place and registers the pool as the text
  // converter of T, so that references to members are stored as decimal indexes. The converter shares
  // this pool's members: one added later converts too.
  void OnDeserialize(save::SaveProcessor& processor) {
    for (int i = 0; i < _enums->Count(); ++i) (*_enums)[i]->InitializeIndex(i);
    auto sharing = std::make_shared<IndexedPool>();
    sharing->_enums = _enums;
    processor.SetConverter(engine::meta::Describe<T>(), std::move(sharing));
  }

 private:
  using PoolMembers<T>::_enums;
};

}  // namespace com::veltorn::common::enums
