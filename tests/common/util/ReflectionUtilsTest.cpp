/*
 * Checks the compile-time classification that sorts types into simple values, lists, arrays and
 * other sequences. The checks are static_asserts, so a wrong answer stops the build and running
 * the test adds nothing.
 */
#include "common/util/ReflectionUtils.h"

#include "common/util/FlaggedList.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace com::veltorn::common::util {
namespace {

enum class Kind { A };
struct Record {};

TEST(ReflectionUtilsTest, ClassifiesTypesAsTheSerializerExpects) {
  static_assert(ReflectionUtils::IsSimple<int>() && ReflectionUtils::IsSimple<Kind>());
  // Optionals are unwrapped repeatedly, so the inner double decides.
  static_assert(ReflectionUtils::IsSimple<std::optional<std::optional<double>>>());
  static_assert(ReflectionUtils::IsSimple<std::string>() && !ReflectionUtils::IsSimple<Record>());

  static_assert(ReflectionUtils::IsList<std::vector<int>>() &&
                ReflectionUtils::IsList<std::deque<int>>());
  static_assert(ReflectionUtils::IsList<FlaggedList<int>>());
  // Both can be iterated, yet neither is treated as a list; a string counts as a simple value
  // instead.
  static_assert(!ReflectionUtils::IsList<std::string>() &&
                !ReflectionUtils::IsList<std::map<int, int>>());
  static_assert(!ReflectionUtils::IsList<std::array<int, 2>>());

  static_assert(ReflectionUtils::IsArray<int[3]>() &&
                ReflectionUtils::IsArray<std::array<Kind, 1>>());
  static_assert(!ReflectionUtils::IsArray<std::vector<int>>());
  static_assert(std::is_same_v<ReflectionUtils::ArrayElementType<int[3]>, int>);
  // A type that is no array gets void as its element type, so asking does not break the build.
  static_assert(std::is_same_v<ReflectionUtils::ArrayElementType<Record>, void>);

  static_assert(ReflectionUtils::IsIEnumerable<std::list<Record>>() &&
                !ReflectionUtils::IsIEnumerable<Record>());
  static_assert(std::is_same_v<ReflectionUtils::SequenceElementType<std::list<Record>>, Record>);
  static_assert(ReflectionUtils::IsCollectionType<int[2]>() &&
                !ReflectionUtils::IsCollectionType<std::string>());
  SUCCEED();
}

}  // namespace
}  // namespace com::veltorn::common::util
