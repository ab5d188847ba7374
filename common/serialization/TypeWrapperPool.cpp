/*
 * Hands out wrappers by the address of their type description. GetWrapper first looks under the
 * shared lock alone, then takes the creation lock and looks again before building. Building can
 * come back into GetWrapper for nested types on the same thread.
 */
#include "common/serialization/TypeWrapperPool.h"

#include <algorithm>

#include "common/serialization/SerializeExceptions.h"
#include "common/serialization/SerializeUtils.h"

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
  // Another thread may have stored the wrapper while this one waited for _cacheLock.
  if (TypeWrapper* cached = Cached(type)) return *cached;
  // _creating holds the chain of types being built. If A has a member of type A, the inner call
  // finds A here and throws; each outer call then pops its entry and passes the error on.
  if (std::find(_creating.begin(), _creating.end(), &type) != _creating.end())
    throw SerializeError(SerializeUtils::GetTypeFriendlyName(&type) +
                         ": the type holds itself through its members and cannot be stored");
  _creating.push_back(&type);
  std::unique_ptr<TypeWrapper> wrapper;
  try {
    // _readLock must not be held here, because nested GetWrapper calls take it again and it is not
    // recursive.
    wrapper = TypeWrapper::Create(type);
  } catch (...) {
    _creating.pop_back();
    throw;
  }
  _creating.pop_back();
  // Taken before the move empties the pointer; the wrapper itself stays where it is on the heap.
  TypeWrapper& created = *wrapper;
  std::unique_lock lock(_readLock);
  _cache.emplace(&type, std::move(wrapper));
  return created;
}

}  // namespace com::veltorn::common::serialization
