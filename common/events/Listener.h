// A callable with identity, so that a listener can be removed by naming it again:
//
//   vorn.Progress.AddListener({this, &ProgressView::OnProgress});   // method of an object
//   vorn.Progress.RemoveListener({this, &ProgressView::OnProgress});
//   event.AddListener(&OnSceneLoaded);                              // plain function
//   event.AddListener([](int v) { Log(v); });                       // lambda without captures
//
// Two listeners are equal when they call the same function on the same object (a plain function
// or a capture-free lambda: the same function). A capturing lambda or any other function object
// is kept inside the listener and equals only copies of that listener: remove it through its
// controller or a kept copy, never by writing the lambda again.
#pragma once

#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace com::veltorn::common::events {

// How listeners receive an argument: small values by copy, the rest by reference.
template <typename T>
using ListenerParam = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

namespace detail {

template <typename Method>
struct MethodClass;
template <typename Signature, typename Class>
struct MethodClass<Signature Class::*> {
  using type = Class;
};

template <typename F>
concept HasFunctionPointer = requires(F f) {
  {+f};
  requires std::is_pointer_v<decltype(+f)>;
  requires std::is_function_v<std::remove_pointer_t<decltype(+f)>>;
};

}  // namespace detail

template <typename... Args>
class Listener {
 public:
  // The absent listener: calls nothing, equals only another absent one.
  Listener() = default;

  // A method of an object, {this, &View::OnChanged}. A const method is bound the same way.
  template <typename Object, typename Method>
  requires std::is_member_function_pointer_v<Method> &&
      std::is_invocable_v<Method, Object*, ListenerParam<Args>...>
      Listener(Object* target, Method method) {
    using Class = typename detail::MethodClass<Method>::type;
    // Bound as the method's own class, so a base and a derived pointer to one object compare equal.
    const Class* bound = target;
    _target = const_cast<Class*>(bound);
    Store(method);
    _invoke = &CallMethod<Class, Method>;
  }

  // A plain function.
  template <typename Result, typename... Params>
  requires std::is_invocable_v<Result (*)(Params...), ListenerParam<Args>...> Listener(
      Result (*function)(Params...)) {
    if (!function) return;
    Store(function);
    _invoke = &CallFunction<Result (*)(Params...)>;
  }

  // A capture-free lambda: its identity is the function it converts to.
  template <typename Lambda>
  requires(!std::is_pointer_v<std::decay_t<Lambda>> && detail::HasFunctionPointer<Lambda> &&
           std::is_invocable_v<decltype(+std::declval<Lambda>()), ListenerParam<Args>...>)
      Listener(Lambda lambda)
      : Listener(+lambda) {}

  // Any other function object, kept inside; equal only to copies of this listener.
  template <typename Callable>
  requires(!std::is_same_v<std::decay_t<Callable>, Listener> &&
           !std::is_pointer_v<std::decay_t<Callable>> &&
           !std::is_member_pointer_v<std::decay_t<Callable>> &&
           !detail::HasFunctionPointer<std::decay_t<Callable>> &&
           std::is_invocable_v<std::decay_t<Callable>&, ListenerParam<Args>...>)
      Listener(Callable&& callable) {
    auto owned = std::make_shared<std::decay_t<Callable>>(std::forward<Callable>(callable));
    _target = owned.get();
    _owned = std::move(owned);
    _invoke = &CallOwned<std::decay_t<Callable>>;
  }

  void operator()(ListenerParam<Args>... args) const { _invoke(_target, _function, args...); }
  explicit operator bool() const { return _invoke != nullptr; }

  friend bool operator==(const Listener& a, const Listener& b) {
    return a._invoke == b._invoke && a._target == b._target &&
           std::memcmp(a._function, b._function, sizeof a._function) == 0;
  }

 private:
  // Member-function pointers are two words with the Itanium ABI; plain function pointers one.
  static constexpr std::size_t kFunctionBytes = 2 * sizeof(void*);
  using Invoker = void (*)(void* target, const unsigned char* function, ListenerParam<Args>...);

  template <typename Pointer>
  void Store(Pointer pointer) {
    static_assert(sizeof(Pointer) <= kFunctionBytes);
    std::memcpy(_function, &pointer, sizeof pointer);
  }
  template <typename Pointer>
  static Pointer Load(const unsigned char* function) {
    Pointer pointer;
    std::memcpy(&pointer, function, sizeof pointer);
    return pointer;
  }

  template <typename Class, typename Method>
  static void CallMethod(void* target, const unsigned char* function, ListenerParam<Args>... args) {
    (static_cast<Class*>(target)->*Load<Method>(function))(args...);
  }
  template <typename Function>
  static void CallFunction(void*, const unsigned char* function, ListenerParam<Args>... args) {
    Load<Function>(function)(args...);
  }
  template <typename Callable>
  static void CallOwned(void* target, const unsigned char*, ListenerParam<Args>... args) {
    (*static_cast<Callable*>(target))(args...);
  }

  void* _target = nullptr;
  unsigned char _function[kFunctionBytes] = {};
  Invoker _invoke = nullptr;
  std::shared_ptr<void> _owned;
};

}  // namespace com::veltorn::common::events
