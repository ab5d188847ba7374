// Walking sequences with an action, with or without the element's position; the methods and
// members of registered types, and the names of members and variables.
#pragma once

#include <any>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/util/BindingFlags.h"
#include "engine/meta/Registry.h"

namespace com::veltorn::common::util {

struct MethodRef {
  const engine::meta::TypeInfo* declaring = nullptr;
  const engine::meta::MethodInfo* method = nullptr;
};

struct SharpUtil {
  template <std::ranges::input_range Range, typename Action>
  static void ForEach(Range&& sequence, Action&& action) {
    for (auto&& element : sequence) action(element);
  }
  // Positions count from 0.
  template <std::ranges::input_range Range, typename Action>
  static void Each(Range&& sequence, Action&& action) {
    int position = 0;
    for (auto&& element : sequence) action(element, position++);
  }

  // The methods of `type` that match `flags` (its own, and the non-private ones it inherits),
  // followed by those of its base type, and so on up: an inherited public method appears once
  // per level that sees it.
  static std::vector<MethodRef> GetMethods(const engine::meta::TypeInfo& type, BindingFlags flags);
  // For `type` and then each base in turn, the fields and properties that level declares.
  static std::vector<engine::meta::MemberInfo> GetMembers(const engine::meta::TypeInfo& type,
                                                          BindingFlags flags);

  // The registered name of the field `member` points to: GetMemberName(&Hero::level) is
  // "level". Throws std::invalid_argument for a member that is not registered.
  template <typename C, typename F>
  static std::string GetMemberName(F C::*member) {
    if (const auto* type = engine::meta::TypeOf<C>()) {
      for (const auto* field : type->AllFields()) {
        const auto* pointer = std::any_cast<F C::*>(&field->memberPointer);
        if (pointer && *pointer == member) return field->name;
      }
    }
    throw std::invalid_argument("the expression does not name a registered field");
  }
  // The name of the first member of the item's registered type.
  template <typename T>
  static std::string GetName(const T&) {
    const auto* type = engine::meta::TypeOf<T>();
    if (!type || type->DeclaredMembers().empty())
      throw std::invalid_argument("the item's type has no registered member");
    return type->DeclaredMembers().front().name();
  }
};

}  // namespace com::veltorn::common::util
