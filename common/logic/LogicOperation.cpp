/*
 * Defines the named comparisons as plain functions over two Comparable views. All but the two
 * presence tests pass the left operand through Present first, which throws when it is absent; the
 * right operand gets no such check here.
 */
#include "common/logic/LogicOperation.h"

#include <stdexcept>

namespace com::veltorn::common::logic {
namespace {

// Returns its argument so that the check can sit inside a comparison expression.
const Comparable& Present(const Comparable& a) {
  if (!a.IsPresent()) throw std::invalid_argument("the left operand is absent");
  return a;
}

// Equality decides when the order reports 0, so NaN-free equal values and equal NaNs agree.
bool EqualOrOrdered(const Comparable& a, const Comparable& b, bool greater) {
  // Ordering comes first, so kinds without an order throw even when the operands are equal.
  const int order = Present(a).CompareTo(b);
  // With greater set, 5 against 3 passes here, while 3 against 3 orders as 0 and is settled by
  // Equals.
  if (greater ? order > 0 : order < 0) return true;
  return a.Equals(b);
}

}  // namespace

LogicOperation::LogicOperation(std::string name, OperationType operation)
    : EnumedExample(std::move(name)), Operation(operation) {}

// Defined in one file so that their construction, and so their indexes, follow this order.
const LogicOperation LogicOperation::IsNull{
    "null", [](const Comparable& a, const Comparable&) { return !a.IsPresent(); }};
const LogicOperation LogicOperation::NotNull{
    "notnull", [](const Comparable& a, const Comparable&) { return a.IsPresent(); }};
const LogicOperation LogicOperation::Equal{
    "eq", [](const Comparable& a, const Comparable& b) { return Present(a).Equals(b); }};
// Operands of different kinds are never equal, so this gives true for them.
const LogicOperation LogicOperation::NotEqual{
    "ne", [](const Comparable& a, const Comparable& b) { return !Present(a).Equals(b); }};
const LogicOperation LogicOperation::Greater{
    "gt", [](const Comparable& a, const Comparable& b) { return Present(a).CompareTo(b) > 0; }};
const LogicOperation LogicOperation::GreaterOrEqual{
    "ge", [](const Comparable& a, const Comparable& b) { return EqualOrOrdered(a, b, true); }};
const LogicOperation LogicOperation::Less{
    "lt", [](const Comparable& a, const Comparable& b) { return Present(a).CompareTo(b) < 0; }};
const LogicOperation LogicOperation::LessOrEqual{
    "le", [](const Comparable& a, const Comparable& b) { return EqualOrOrdered(a, b, false); }};

}  // namespace com::veltorn::common::logic
