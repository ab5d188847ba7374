// Describe<T>(): the TypeDesc of a C++ type, built once on first use. Numbers, booleans,
// characters, text, system-clock time points and enumerations are basic; std::vector and classes
// with Add are lists; std::array is an array; std::map and std::unordered_map are maps; every
// other class is a record (a class template instance with its type arguments). SlotFor<S>() says
// how a member of stored type S holds its value (std::shared_ptr<T> holds a T, maybe derived).
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/meta/TypeDesc.h"

namespace engine::meta {

// Builds one static TypeDesc for a C++ type and one static SlotOps for a stored member type, so
// values can be walked, copied and filled through void pointers. Describe strips const and
// volatile and hands the type to Build, which picks a kind at compile time and fills in the
// operations that kind supports. Container descriptions go through SlotFor for their elements, so
// shared_ptr elements and in-place ones are read and written alike. A Value carries pointer, owner
// and description, and an empty owner means the object is borrowed. The address of a description
// doubles as the type's identity in the setters.
template <typename T>
const TypeDesc& Describe();
// Declared ahead of its definition because the helpers below call it, while its own body needs
// their getters and setters.
template <typename S>
const SlotOps& SlotFor();

// The short name of a generic list class other than std::vector ("FlaggedList"); specialise it
// next to the class.
template <typename T>
struct GenericListName {
  // Build uses this name for std::vector as well, since both go through the same list branch.
  static constexpr const char* value = "List";
};

namespace describe_detail {

template <typename T>
struct IsSharedPtr : std::false_type {};
// Pointee keeps a const: std::shared_ptr<const X> gives const X, which SharedGet and SharedSet
// then strip.
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
  using Pointee = T;
};

template <typename T>
struct IsStdArray : std::false_type {};
template <typename T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <typename T>
struct IsStdMap : std::false_type {};
template <typename K, typename V, typename C, typename A>
struct IsStdMap<std::map<K, V, C, A>> : std::true_type {};
template <typename K, typename V, typename H, typename E, typename A>
struct IsStdMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

// Time points of the calendar clock whose ticks are whole seconds, multiples or decimal fractions
// of them, so that their text is exact.
constexpr bool IsPowerOfTen(std::intmax_t n) { return n == 1 || (n % 10 == 0 && IsPowerOfTen(n / 10)); }
template <typename T>
struct IsCalendarTime : std::false_type {};
// Milliseconds (1/1000) pass because 1000 reduces to 100, 10 and 1; minutes (60/1) pass through
// the denominator of 1. A period of 1/60 fails, as 60 reduces to 6, and such a time point is then
// described as a record.
template <typename D>
struct IsCalendarTime<std::chrono::time_point<std::chrono::system_clock, D>>
    : std::bool_constant<D::period::den == 1 || (D::period::num == 1 && IsPowerOfTen(D::period::den))> {};

// A class template instance over types only, whose arguments can be described in turn.
template <typename A>
concept DescribableArgument =
    requires { sizeof(A); } && (std::is_arithmetic_v<A> || std::is_enum_v<A> || std::is_class_v<A>);
template <typename T>
struct TemplateArguments : std::false_type {};
// A template with a non-type parameter does not match, and one argument that is a pointer, void or
// an incomplete class turns the match off. Build then leaves genericArguments empty.
template <template <typename...> class C, typename... A>
  requires(DescribableArgument<A> && ...)
struct TemplateArguments<C<A...>> : std::true_type {
  // Taking the declared type looks through shared pointers: an argument std::shared_ptr<X> is
  // listed as X.
  static std::vector<const TypeDesc*> Descs() { return {SlotFor<A>().declared...}; }
};

// Elements must be real objects (not std::vector<bool>'s proxies) to be walked in place.
template <typename T>
concept ListLike = std::ranges::random_access_range<T> && !std::is_same_v<T, std::string> &&
                   std::is_lvalue_reference_v<std::ranges::range_reference_t<T>> &&
                   (requires(T& t, std::ranges::range_value_t<T> e) { t.push_back(e); } ||
                    requires(T& t, std::ranges::range_value_t<T> e) { t.Add(e); });

// Integers are classed by size and sign, not by spelling, so long becomes Int32 where it has 4
// bytes and Int64 where it has 8.
template <typename T>
constexpr TypeKind BasicKind() {
  // The order matters: bool and char are integral too and would otherwise end up as byte kinds,
  // and floating types count as signed, so they must be taken out before the signed branch.
  if constexpr (std::is_same_v<T, bool>) return TypeKind::Boolean;
  else if constexpr (std::is_same_v<T, char>) return TypeKind::Char;
  else if constexpr (std::is_floating_point_v<T>) return sizeof(T) == 4 ? TypeKind::Single : TypeKind::Double;
  else if constexpr (std::is_signed_v<T>) {
    if constexpr (sizeof(T) == 1) return TypeKind::SByte;
    else if constexpr (sizeof(T) == 2) return TypeKind::Int16;
    else if constexpr (sizeof(T) == 4) return TypeKind::Int32;
    else return TypeKind::Int64;
  } else {
    if constexpr (sizeof(T) == 1) return TypeKind::Byte;
    else if constexpr (sizeof(T) == 2) return TypeKind::UInt16;
    else if constexpr (sizeof(T) == 4) return TypeKind::UInt32;
    else return TypeKind::UInt64;
  }
}

const char* BasicName(TypeKind kind);
// The class name without namespaces or template arguments, from the compiler's type name.
std::string ShortTypeName(const std::type_info& type);

// The shared_ptr shares the count of value.owner but points at value.ptr. With an empty owner it
// keeps nothing alive and is valid only as long as the borrowed object. The cast is unchecked, so
// the value must really point at a T.
template <typename T>
std::any ToAny(const Value& value) {
  return std::any(std::shared_ptr<T>(value.owner, static_cast<T*>(value.ptr)));
}

// Takes a std::shared_ptr<T>, a plain T or an empty any. The casts match the exact type, so a
// shared_ptr to a class derived from T ends at the throw.
template <typename T>
Value FromAny(const std::any& value) {
  if (const auto* shared = std::any_cast<std::shared_ptr<T>>(&value)) {
    if (!*shared) return {};
    return {shared->get(), *shared, &Describe<T>()};
  }
  if constexpr (std::is_copy_constructible_v<T>) {
    // The any keeps its own object, so the plain value is copied into a shared one that the
    // returned Value owns.
    if (const auto* plain = std::any_cast<T>(&value)) {
      auto copy = std::make_shared<T>(*plain);
      return {copy.get(), copy, &Describe<T>()};
    }
  }
  // An empty any means null and gives an empty Value; anything left after this test holds a wrong
  // type.
  if (!value.has_value()) return {};
  throw std::invalid_argument(std::string("a converter gave a value of another type than ") +
                              Describe<T>().ShortName());
}

template <typename M>
void FillMapOps(TypeDesc& desc) {
  using K = typename M::key_type;
  using V = typename M::mapped_type;
  desc.key = &SlotFor<K>();
  desc.element = &SlotFor<V>();
  desc.genericArguments = {SlotFor<K>().declared, SlotFor<V>().declared};
  desc.count = [](const void* map) -> std::size_t { return static_cast<const M*>(map)->size(); };
  desc.forEachEntry = [](const void* map,
                         const std::function<void(const Value&, const Value&)>& visit) {
    // The getters take a mutable pointer, hence the casts. Keys must not be changed through the
    // Value handed to the visitor, because that would break the map's order or hashing.
    for (const auto& [key, value] : *static_cast<const M*>(map))
      visit(SlotFor<K>().get(const_cast<K*>(&key)), SlotFor<V>().get(const_cast<V*>(&value)));
  };
  // Without default constructors there is nothing to fill before inserting, so insert stays unset
  // and callers must test for it.
  if constexpr (std::is_default_constructible_v<K> && std::is_default_constructible_v<V>) {
    desc.insert = [](void* map, const Value& key, const Value& value) {
      // Key and value are completed as locals first, so a setter that throws on a wrong type
      // leaves the map untouched.
      K k{};
      SlotFor<K>().set(&k, key);
      V v{};
      SlotFor<V>().set(&v, value);
      // A repeated key does not fail: the later value replaces the earlier one.
      static_cast<M*>(map)->insert_or_assign(std::move(k), std::move(v));
    };
  }
}

template <typename Seq>
void FillSequenceOps(TypeDesc& desc) {
  using Stored = std::ranges::range_value_t<Seq>;
  desc.element = &SlotFor<Stored>();
  desc.count = [](const void* seq) -> std::size_t {
    return static_cast<std::size_t>(std::ranges::distance(*static_cast<const Seq*>(seq)));
  };
  // The index is not checked and must be below count. For a std::vector the returned address goes
  // stale when an append reallocates the storage.
  desc.slotAt = [](void* seq, std::size_t index) -> void* {
    auto& s = *static_cast<Seq*>(seq);
    return const_cast<Stored*>(&*(std::ranges::begin(s) + static_cast<std::ptrdiff_t>(index)));
  };
}

// Only the matching branch is instantiated for a type, which lets each one use operations the
// other types lack. The record branch must stay last, because strings, time points, maps and lists
// are classes too.
template <typename T>
TypeDesc Build() {
  TypeDesc desc;
  desc.type = typeid(T);
  desc.isAbstract = std::is_abstract_v<T>;
  // An abstract type gets neither create nor assign, even if its operator= would compile.
  if constexpr (!std::is_abstract_v<T>) {
    // make_shared<T>() value-initialises, so a created number starts at 0 and a bool at false.
    if constexpr (std::is_default_constructible_v<T>)
      desc.create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    if constexpr (std::is_copy_assignable_v<T>)
      desc.assign = [](void* dst, const void* src) {
        *static_cast<T*>(dst) = *static_cast<const T*>(src);
      };
  }
  desc.toAny = &ToAny<T>;
  desc.fromAny = &FromAny<T>;
  if constexpr (std::is_arithmetic_v<T>) {
    desc.kind = BasicKind<T>();
    desc.name = BasicName(desc.kind);
  } else if constexpr (std::is_same_v<T, std::string>) {
    desc.kind = TypeKind::String;
    desc.name = "String";
  } else if constexpr (IsCalendarTime<T>::value) {
    using Ticks = typename T::duration;
    desc.kind = TypeKind::DateTime;
    desc.name = "DateTime";
    // Numerator over denominator is the length of a tick in seconds: 1500 ticks of 1/1000 are 1.5
    // seconds, and 2 ticks of 60/1 are 120.
    desc.tickNumerator = Ticks::period::num;
    desc.tickDenominator = Ticks::period::den;
    desc.toNumber = [](const void* v) {
      return static_cast<long long>(static_cast<const T*>(v)->time_since_epoch().count());
    };
    desc.fromNumber = [](void* v, long long n) {
      *static_cast<T*>(v) = T(Ticks(static_cast<typename Ticks::rep>(n)));
    };
  } else if constexpr (std::is_enum_v<T>) {
    desc.kind = TypeKind::Enum;
    desc.name = ShortTypeName(typeid(T));
    desc.toNumber = [](const void* v) { return static_cast<long long>(*static_cast<const T*>(v)); };
    // The number is cast without checking that it matches a named value.
    desc.fromNumber = [](void* v, long long n) { *static_cast<T*>(v) = static_cast<T>(n); };
  } else if constexpr (IsStdArray<T>::value) {
    desc.kind = TypeKind::Array;
    desc.name = "Array";
    // A std::array nested in another is described as a rank 1 array whose element is again an
    // array. Arrays get no append, since their length is fixed by the type.
    desc.arrayRank = 1;
    FillSequenceOps<T>(desc);
  } else if constexpr (IsStdMap<T>::value) {
    desc.kind = TypeKind::Map;
    desc.name = "Dictionary";
    FillMapOps<T>(desc);
  } else if constexpr (ListLike<T>) {
    using Stored = std::ranges::range_value_t<T>;
    desc.kind = TypeKind::List;
    desc.name = GenericListName<T>::value;
    FillSequenceOps<T>(desc);
    desc.genericArguments = {SlotFor<Stored>().declared};
    // The element is built apart and then moved in. A null Value leaves an in-place element at its
    // default, so a list of int gains a 0, while a list of shared pointers gains a null pointer.
    desc.append = [](void* seq, const Value& element) {
      Stored item{};
      SlotFor<Stored>().set(&item, element);
      auto& list = *static_cast<T*>(seq);
      if constexpr (requires { list.push_back(std::move(item)); }) list.push_back(std::move(item));
      else list.Add(std::move(item));
    };
  } else {
    // Raw pointers, for example, reach this branch and stop the build here instead of being
    // described as records.
    static_assert(std::is_class_v<T>, "no description for this member type");
    desc.kind = TypeKind::Record;
    desc.name = ShortTypeName(typeid(T));
    // RegisterType looks at this list: if it is not empty, the registered name comes from the
    // description and not from the text given to the macro.
    if constexpr (TemplateArguments<T>::value) desc.genericArguments = TemplateArguments<T>::Descs();
    // Set only for records with a const Id() convertible to int; for others identifier stays
    // unset.
    if constexpr (requires(const T& t) { { t.Id() } -> std::convertible_to<int>; })
      desc.identifier = [](const void* v) { return static_cast<int>(static_cast<const T*>(v)->Id()); };
  }
  return desc;
}

// The null owner marks the value as borrowed: it is valid only while the slot exists, and
// SharedSet copies it instead of sharing it.
template <typename T>
Value InPlaceGet(void* slot) {
  return {slot, nullptr, &Describe<T>()};
}

template <typename T>
void InPlaceSet(void* slot, const Value& value) {
  // A null value leaves the slot as it was, because an in-place member cannot be null. Writing a
  // slot to itself is skipped.
  if (!value || value.ptr == slot) return;
  // The description must be the very same one. A derived value is refused, as assigning it would
  // cut off its derived part.
  if (value.type != &Describe<T>())
    throw std::invalid_argument("a value of " + value.type->ShortName() + " cannot be stored as " +
                                Describe<T>().ShortName());
  if constexpr (std::is_copy_assignable_v<T>) {
    *static_cast<T*>(slot) = *static_cast<const T*>(value.ptr);
  } else {
    throw std::invalid_argument(Describe<T>().ShortName() + " cannot be copied");
  }
}

// P is the pointee as declared (maybe const), T the same without const.
template <typename P, typename T = std::remove_const_t<P>>
Value SharedGet(void* slot) {
  const auto& pointer = *static_cast<std::shared_ptr<P>*>(slot);
  if (!pointer) return {};
  // The Value holds its own share, so the object outlives a later reset of the slot.
  std::shared_ptr<void> owner = std::const_pointer_cast<T>(pointer);
  if constexpr (std::is_polymorphic_v<T>) {
    // The runtime description needs the address of the whole object, which dynamic_cast to void
    // gives; with multiple inheritance it can differ from pointer.get(). If the runtime type has
    // no description, the declared type is used below.
    if (const TypeDesc* runtime = FindDesc(typeid(*pointer)))
      return {const_cast<void*>(dynamic_cast<const void*>(pointer.get())), owner, runtime};
  }
  return {const_cast<T*>(pointer.get()), owner, &Describe<T>()};
}

template <typename P, typename T = std::remove_const_t<P>>
void SharedSet(void* slot, const Value& value) {
  auto& pointer = *static_cast<std::shared_ptr<P>*>(slot);
  // Unlike an in-place slot, a shared one can be null, so an empty value clears it.
  if (!value) {
    pointer.reset();
    return;
  }
  void* typed = Upcast(value, typeid(T));
  if (!typed)
    throw std::invalid_argument("a value of " + value.type->ShortName() + " cannot be stored as " +
                                Describe<T>().ShortName());
  // An owned value is shared, not copied: afterwards the slot and the source refer to the same
  // object, and a change through one shows in the other.
  if (value.owner) {
    pointer = std::shared_ptr<T>(value.owner, static_cast<T*>(typed));
  } else if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>) {
    // A borrowed object may die before the slot does, so it is copied. Copying a derived object as
    // T would lose its derived part, hence the exact match.
    if (value.type != &Describe<T>())
      throw std::invalid_argument("a borrowed value of a derived type cannot be shared");
    pointer = std::make_shared<T>(*static_cast<const T*>(typed));
  } else {
    throw std::invalid_argument("a borrowed value cannot be shared as " + Describe<T>().ShortName());
  }
}

}  // namespace describe_detail

template <typename T>
const TypeDesc& Describe() {
  // const X and X must end in one description, since types are compared by the address of their
  // TypeDesc.
  if constexpr (std::is_const_v<T> || std::is_volatile_v<T>) {
    return Describe<std::remove_cv_t<T>>();
  } else {
    // A function-local static is built on first call, so this also works while other static
    // objects, such as type registrations, are still being initialised.
    static const TypeDesc desc = describe_detail::Build<T>();
    return desc;
  }
}

template <typename S>
const SlotOps& SlotFor() {
  if constexpr (describe_detail::IsSharedPtr<S>::value) {
    using P = typename describe_detail::IsSharedPtr<S>::Pointee;
    // Const on the pointee is dropped from the description, but P keeps it so that the getter and
    // setter cast the slot to its real type.
    static const SlotOps ops{&Describe<P>(), true, &describe_detail::SharedGet<P>,
                             &describe_detail::SharedSet<P>};
    return ops;
  } else {
    static const SlotOps ops{&Describe<S>(), false, &describe_detail::InPlaceGet<S>,
                             &describe_detail::InPlaceSet<S>};
    return ops;
  }
}

}  // namespace engine::meta
