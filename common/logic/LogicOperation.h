// The comparison operations of comparison flags, as an object enumeration:
//
//   LogicOperation::GetByName("ge") == &LogicOperation::GreaterOrEqual
//   LogicOperation::Less.Operation(3, 4)   // true
//
// The left operand must be present for every operation but "null" and "notnull"; operands of
// different kinds, or kinds without an order for the ordering ones, throw std::invalid_argument.
#pragma once

#include "common/enums/EnumedExample.h"
#include "common/logic/Comparable.h"

#include <string>

namespace com::veltorn::common::logic {

class LogicOperation final : public enums::EnumedExample<LogicOperation> {
 public:
  using OperationType = bool (*)(const Comparable& a, const Comparable& b);

  // Registered in this order, so their indexes are 0 to 7.
  static const LogicOperation IsNull;
  static const LogicOperation NotNull;
  static const LogicOperation Equal;
  static const LogicOperation NotEqual;
  static const LogicOperation Greater;
  static const LogicOperation GreaterOrEqual;
  static const LogicOperation Less;
  static const LogicOperation LessOrEqual;

  const OperationType Operation;

 private:
  LogicOperation(std::string name, OperationType operation);
};

}  // namespace com::veltorn::common::logic
