// A boolean flag that compares a left operand with a right one by a LogicOperation, recomputed
// whenever either operand changes. Operands must outlive it while it is recomputed.
#pragma once

#include "common/flags/ChangingValueComparable.h"
#include "common/flags/FlagUpdater.h"
#include "common/logic/Comparable.h"
#include "common/logic/LogicOperation.h"
#include "common/util/TextForm.h"

#include <memory>
#include <string>
#include <utility>

namespace com::veltorn::common::flags {

template <typename T>
class ChangingValueFlag final : public FlagUpdater<bool> {
 public:
  ChangingValueFlag(IFlag<T>& counter, const logic::LogicOperation& operation,
                    IFlag<T>& compareCounter, std::string name)
      : ChangingValueFlag(counter, operation, compareCounter, nullptr, std::move(name)) {}

  ~ChangingValueFlag() override {
    _counterListener->Remove();
    _compareListener->Remove();
  }

  // Compares `counter` with a constant, held by a value named "fixed " and its text form.
  static std::unique_ptr<ChangingValueFlag> CreateFixed(IFlag<T>& counter,
                                                        const logic::LogicOperation& operation,
                                                        T compareValue, std::string name) {
    auto fixed = std::make_unique<ChangingValueComparable<T>>("fixed " + util::ToText(compareValue),
                                                              std::move(compareValue));
    auto& operand = *fixed;
    return std::unique_ptr<ChangingValueFlag>(
        new ChangingValueFlag(counter, operation, operand, std::move(fixed), std::move(name)));
  }

  const IFlag<T>& CompareCounter() const { return _compareCounter; }

 protected:
  bool NewValue() override {
    return _operation.Operation(logic::Comparable(_counter.Value()),
                                logic::Comparable(_compareCounter.Value()));
  }

 private:
  ChangingValueFlag(IFlag<T>& counter, const logic::LogicOperation& operation,
                    IFlag<T>& compareCounter, std::unique_ptr<IFlag<T>> ownedOperand,
                    std::string name)
      : FlagUpdater<bool>(std::move(name), false),
        _ownedOperand(std::move(ownedOperand)),
        _compareCounter(compareCounter),
        _counter(counter),
        _operation(operation) {
    _counterListener = ListenTo(_counter, true);
    _compareListener = ListenTo(_compareCounter, true);
    Update();
  }

  std::unique_ptr<IFlag<T>> _ownedOperand;  // the constant of a fixed comparison
  IFlag<T>& _compareCounter;
  IFlag<T>& _counter;
  const logic::LogicOperation& _operation;
  std::shared_ptr<events::IListenerController> _counterListener;
  std::shared_ptr<events::IListenerController> _compareListener;
};

}  // namespace com::veltorn::common::flags
