// The one wrapper of each type, created on first use and kept for the process. Safe for
// concurrent callers: lookups share a read lock, creation holds _cacheLock (which the creating
// thread takes again for the member and element types). A type may hold itself through its
// members (a list of children, a linked node): its wrapper is reachable while it is being made.
#pragma once

#include <memory>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include "common/serialization/TypeWrapper.h"
#include "engine/meta/Describe.h"

namespace com::veltorn::common::serialization {

class TypeWrapperPool {
 public:
  static TypeWrapperPool& Instance();

  TypeWrapper& GetWrapper(const engine::meta::TypeDesc& type);
  template <typename T>
  TypeWrapper& GetWrapper() {
    return GetWrapper(engine::meta::Describe<T>());
  }

 private:
  TypeWrapper* Cached(const engine::meta::TypeDesc& type) const;

  std::unordered_map<const engine::meta::TypeDesc*, std::unique_ptr<TypeWrapper>> _cache;
  mutable std::shared_mutex _readLock;
  std::recursive_mutex _cacheLock;
  // Wrappers of the creation under way, under _cacheLock: they join the cache together once the
  // outermost one is complete, or are dropped together when any of them fails.
  std::unordered_map<const engine::meta::TypeDesc*, std::unique_ptr<TypeWrapper>> _creating;
};

}  // namespace com::veltorn::common::serialization
