// Decisions about types that the serializer makes: simple values, lists, arrays and sequences
// with their element types, at compile time (where no element type applies it is void) and at
// run time over registered descriptions; and calling a registered method by name.
#pragma once

#include <any>
#include <array>
#include <cstddef>
#include <optional>
#include <ranges>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/meta/TypeDesc.h"

namespace com::veltorn::common::util {

namespace detail {

template <typename T>
struct UnwrapOptional {
  using type = T;
};
template <typename T>
struct UnwrapOptional<std::optional<T>> : UnwrapOptional<T> {};

template <typename T>
struct IsText : std::false_type {};
template <typename Char, typename Traits, typename Alloc>
struct IsText<std::basic_string<Char, Traits, Alloc>> : std::true_type {};

template <typename T>
struct ArrayOf {
  static constexpr bool value = false;
  using Element = void;
};
template <typename T, std::size_t N>
struct ArrayOf<T[N]> {
  static constexpr bool value = true;
  using Element = T;
};
template <typename T, std::size_t N>
struct ArrayOf<std::array<T, N>> {
  static constexpr bool value = true;
  using Element = T;
};

template <typename T>
struct SequenceOf {
  using Element = void;
};
template <std::ranges::range T>
struct SequenceOf<T> {
  using Element = std::ranges::range_value_t<T>;
};

}  // namespace detail

struct ReflectionUtils {
  // Numbers, booleans, characters, enumerations and text, also inside std::optional.
  template <typename T>
  static constexpr bool IsSimple() {
    using Bare = typename detail::UnwrapOptional<std::remove_cv_t<T>>::type;
    return std::is_arithmetic_v<Bare> || std::is_enum_v<Bare> || detail::IsText<Bare>::value;
  }

  // A growable, indexable list of elements (std::vector, std::deque, FlaggedList and the like).
  template <typename T>
  static constexpr bool IsList() {
    if constexpr (detail::IsText<T>::value || !std::ranges::random_access_range<T>) {
      return false;
    } else {
      return requires(T & list, std::ranges::range_value_t<T> element) {
        list.push_back(element);
      }
      || requires(T & list, std::ranges::range_value_t<T> element) {
        list.Add(element);
      };
    }
  }

  // A fixed-size array: T[N] or std::array.
  template <typename T>
  static constexpr bool IsArray() {
    return detail::ArrayOf<std::remove_cv_t<T>>::value;
  }
  template <typename T>
  using ArrayElementType = typename detail::ArrayOf<std::remove_cv_t<T>>::Element;

  // Anything that can be walked through: arrays, containers, text.
  template <typename T>
  static constexpr bool IsIEnumerable() {
    return std::ranges::range<T>;
  }
  template <typename T>
  using SequenceElementType = typename detail::SequenceOf<T>::Element;

  // A sequence that is not text.
  template <typename T>
  static constexpr bool IsCollectionType() {
    return !detail::IsText<std::remove_cv_t<T>>::value && IsIEnumerable<T>();
  }

  // The same decisions at run time. Text is not a collection.
  static bool IsList(const engine::meta::Value& o) {
    return o && o.type->kind == engine::meta::TypeKind::List;
  }
  static bool IsIEnumerable(const engine::meta::TypeDesc& type,
                            const engine::meta::TypeDesc** seqType = nullptr) {
    if (seqType) *seqType = type.IsSequence() ? type.element->declared : nullptr;
    return type.IsSequence() || type.kind == engine::meta::TypeKind::String;
  }
  static bool IsCollectionType(const engine::meta::TypeDesc& type) { return type.IsSequence(); }

  // Calls the public method `methodName` of the object's run-time type whose parameter types
  // are the types `args` hold and returns its result. Throws
  // std::invalid_argument when there is no such method.
  static std::any InvokeMethod(const engine::meta::Value& srcObj, const std::string& methodName,
                               std::vector<std::any> args);
};

}  // namespace com::veltorn::common::util
