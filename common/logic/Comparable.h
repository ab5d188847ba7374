// A view of a value of any kind that LogicOperation can test: present or absent, equal, ordered.
// It refers to the value, so it lives only for the call it is made for.
#pragma once

#include "common/flags/ValueEquality.h"
#include "common/util/Presence.h"

#include <cmath>
#include <compare>
#include <concepts>
#include <stdexcept>
#include <type_traits>

namespace com::veltorn::common::logic {

class Comparable {
 public:
  template <typename T>
  requires(!std::is_same_v<T, Comparable>) Comparable(const T& value)
      : _value(&value), _kind(&KindOf<T>) {}

  bool IsPresent() const { return _kind->present(_value); }
  // Values of different kinds are never equal.
  bool Equals(const Comparable& other) const {
    return _kind == other._kind && _kind->equals(_value, other._value);
  }
  // Negative, 0 or positive. Throws std::invalid_argument for kinds that differ or have no order.
  int CompareTo(const Comparable& other) const {
    if (_kind != other._kind) throw std::invalid_argument("values of different kinds compared");
    if (!_kind->compare) throw std::invalid_argument("values of this kind have no order");
    return _kind->compare(_value, other._value);
  }

 private:
  struct Kind {
    bool (*present)(const void*);
    bool (*equals)(const void*, const void*);
    int (*compare)(const void*, const void*);  // nullptr when the kind has no order
  };

  template <typename T>
  static int Order(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
      // NaN sorts below every number and equal to itself, as in the value equality.
      if (std::isnan(a)) return std::isnan(b) ? 0 : -1;
      if (std::isnan(b)) return 1;
    }
    return a < b ? -1 : (b < a ? 1 : 0);
  }

  // Pointers order by address only, which means nothing to a game: they get no order.
  template <typename T>
  static constexpr bool kOrdered = std::totally_ordered<T> && !util::IsNullable<T>::value;

  template <typename T>
  static constexpr Kind KindOf{
      [](const void* v) { return util::IsPresent(*static_cast<const T*>(v)); },
      [](const void* a, const void* b) {
        return flags::ValuesEqual(*static_cast<const T*>(a), *static_cast<const T*>(b));
      },
      [] {
        if constexpr (kOrdered<T>) {
          return +[](const void* a, const void* b) {
            return Order(*static_cast<const T*>(a), *static_cast<const T*>(b));
          };
        } else {
          return static_cast<int (*)(const void*, const void*)>(nullptr);
        }
      }()};

  const void* _value;
  const Kind* _kind;
};

}  // namespace com::veltorn::common::logic
