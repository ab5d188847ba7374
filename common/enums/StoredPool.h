// How the pools are stored: their members as the items of the pool's own element, one level per
// member named after its type, and OnDeserialize called once they have loaded.
#pragma once

#include "common/serialization/SerializeAttribute.h"
#include "engine/meta/Type.h"

namespace com::veltorn::common::enums {

// Pool offers StoredMembers(), SetStoredMembers(members) and OnDeserialize(processor).
template <typename Pool>
void DescribeStoredPool(engine::meta::TypeBuilder<Pool>& t) {
  using serialization::FieldOmitName;
  t.Property("_enums", &Pool::StoredMembers, &Pool::SetStoredMembers,
             engine::meta::Attrs(serialization::SerializeCollectionAttribute(FieldOmitName::True)));
  t.Invocable("OnDeserialize", &Pool::OnDeserialize,
              {engine::meta::Access::Public, engine::meta::Attrs(serialization::OnDeserialize())});
}

}  // namespace com::veltorn::common::enums
