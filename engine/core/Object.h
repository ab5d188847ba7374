// Base of everything a scene owns (objects and components) and the weak handle Ref<T>:
// an index plus a generation, so a destroyed target reads as empty, never as a dangling pointer.
#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint32_t HandleIndex() const { return _index; }
  uint32_t HandleGeneration() const { return _generation; }

  // Looks up a live object by handle; nullptr when it has been destroyed.
  static Object* Resolve(uint32_t index, uint32_t generation);

 private:
  uint32_t _index;
  uint32_t _generation;
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) {
      _index = static_cast<const Object*>(target)->HandleIndex();
      _generation = static_cast<const Object*>(target)->HandleGeneration();
    }
  }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const {
    if (_generation == 0) return nullptr;
    return static_cast<T*>(Object::Resolve(_index, _generation));
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  uint32_t _index = 0;
  uint32_t _generation = 0;  // 0 never names a live object
};

}  // namespace engine
