/*
 * Creates wrappers on demand and publishes them in groups: a lookup tries the cache under the
 * shared lock, then creates under _cacheLock, and nested calls from Complete() collect in
 * _creating until the outermost call moves them all to the cache.
 */
#include "common/serialization/TypeWrapperPool.h"


namespace com::veltorn::common::serialization {

TypeWrapperPool& TypeWrapperPool::Instance() {
  static TypeWrapperPool pool;
  return pool;
}

TypeWrapper* TypeWrapperPool::Cached(const engine::meta::TypeDesc& type) const {
  std::shared_lock lock(_readLock);
  auto found = _cache.find(&type);
  return found == _cache.end() ? nullptr : found->second.get();
}

TypeWrapper& TypeWrapperPool::GetWrapper(const engine::meta::TypeDesc& type) {
  if (TypeWrapper* cached = Cached(type)) return *cached;
  std::lock_guard creation(_cacheLock);
  // Another thread may have published this wrapper while this one waited for _cacheLock.
  if (TypeWrapper* cached = Cached(type)) return *cached;
  if (auto found = _creating.find(&type); found != _creating.end()) return *found->second;
  const bool outermost = _creating.empty();
  try {
    TypeWrapper& created = *_creating.emplace(&type, TypeWrapper::Create(type)).first->second;
    created.Complete();
    if (outermost) {
      std::unique_lock lock(_readLock);
      // Only the owning pointers move, so `created` and references handed out during the creation
      // stay valid.
      for (auto& [desc, wrapper] : _creating) _cache.emplace(desc, std::move(wrapper));
      _creating.clear();
    }
    return created;
  } catch (...) {
    if (outermost) _creating.clear();
    throw;
  }
}

}  // namespace com::veltorn::common::serialization
