// What the two pools share: their members, kept so that the text converter a load registers sees
// the pool as it is afterwards, and how they are stored (the members as items of the pool's own
// element, one level per member named after its type, then OnDeserialize).
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "common/serialization/SerializeAttribute.h"
#include "common/util/FlaggedList.h"
#include "engine/meta/Type.h"

namespace com::veltorn::common::enums {

template <typename T>
class PoolMembers {
 public:
  PoolMembers() = default;
  // A copy has members of its own; a move takes the members along (and a converter that follows
  // them); an assignment replaces the members, which a converter this pool registered then sees.
  PoolMembers(const PoolMembers& other) { _enums->AddRange(other._enums->ReadOnly()); }
  PoolMembers(PoolMembers&& other) : _enums(std::exchange(other._enums, std::make_shared<Members>())) {}
  PoolMembers& operator=(const PoolMembers& other) {
    if (this != &other) SetStoredMembers(other.StoredMembers());
    return *this;
  }
  PoolMembers& operator=(PoolMembers&& other) { return *this = other; }

  std::vector<std::shared_ptr<T>> StoredMembers() const { return _enums->Items(); }
  void SetStoredMembers(const std::vector<std::shared_ptr<T>>& members) {
    _enums->Clear();
    _enums->AddRange(members);
  }

 protected:
  using Members = util::FlaggedList<std::shared_ptr<T>>;
  // Shared with the converter OnDeserialize registers.
  std::shared_ptr<Members> _enums = std::make_shared<Members>();
};

// Pool derives from PoolMembers and offers OnDeserialize(processor).
template <typename Pool>
void DescribeStoredPool(engine::meta::TypeBuilder<Pool>& t) {
  using serialization::FieldOmitName;
  t.Property("_enums", &Pool::StoredMembers, &Pool::SetStoredMembers,
             engine::meta::Attrs(serialization::SerializeCollectionAttribute(FieldOmitName::True)));
  t.Invocable("OnDeserialize", &Pool::OnDeserialize,
              {engine::meta::Access::Public, engine::meta::Attrs(serialization::OnDeserialize())});
}

}  // namespace com::veltorn::common::enums
