// dynamic_cast from Component to a component type, remembered per concrete type. libstdc++
// compares type names with strcmp on every failed step of a dynamic_cast, which made scans over
// every object's components the biggest cost of a frame; the answer for one concrete type never
// changes, so it is worked out once and then found by the type_info's address.
#pragma once

#include <cstddef>
#include <limits>
#include <typeinfo>
#include <unordered_map>

namespace engine {

class Component;

// `Base` is Component; a template parameter so that its definition may come later (clang checks
// the typeid below where the template is defined).
template <typename T, typename Base = Component>
T* ComponentCast(Base* component) {
  if (!component) return nullptr;
  constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::min();
  thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
  const std::type_info* type = &typeid(*component);
  auto known = offsets.find(type);
  if (known == offsets.end()) {
    T* typed = dynamic_cast<T*>(component);
    const std::ptrdiff_t offset =
        typed ? reinterpret_cast<char*>(typed) - reinterpret_cast<char*>(component) : kNotA;
    known = offsets.emplace(type, offset).first;
  }
  if (known->second == kNotA) return nullptr;
  return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + known->second);
}

}  // namespace engine
