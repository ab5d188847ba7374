/*
 * Adds up the listed values on request, over a list that may be shared with the caller, so the
 * caller's own edits to it count at the next recomputation.
 */
#include "common/flags/SumFlag.h"

#include <algorithm>
#include <utility>

namespace com::veltorn::common::flags {

SumFlag::SumFlag(std::string name, std::shared_ptr<Elements> flags)
    : FlagUpdater<double>(std::move(name), 0.0),
      _flags(flags ? std::move(flags) : std::make_shared<Elements>()) {
  Update();
}

void SumFlag::AddElement(ChangingValue<double>& flag) {
  _flags->push_back(&flag);
  Update();
}

void SumFlag::RemoveElement(ChangingValue<double>& flag) {
  const auto found = std::find(_flags->begin(), _flags->end(), &flag);
  // Erases one entry only: a value added twice still counts once afterwards.
  if (found != _flags->end()) _flags->erase(found);
  Update();
}

double SumFlag::Sum() {
  Update();
  return Value();
}

double SumFlag::NewValue() {
  double sum = 0.0;
  for (const auto* flag : *_flags) sum += flag->Value();
  return sum;
}

}  // namespace com::veltorn::common::flags
