// A boolean flag combining member flags, each optionally inverted; FlagAll and FlagAny say how.
// With no members it holds its initial value. A member that goes away must leave first.
#pragma once

#include "common/flags/FlagUpdater.h"
#include "common/flags/SimpleFlag.h"

#include <memory>
#include <string>
#include <vector>

namespace com::veltorn::common::flags {

class MultiFlag : public FlagUpdater<bool> {
 public:
  class InvertableFlag {
   public:
    InvertableFlag(IFlag<bool>& flag, bool invert) : Flag(&flag), _invert(invert) {}
    bool Value() const { return Flag->Value() != _invert; }

    IFlag<bool>* Flag;

   private:
    friend MultiFlag;
    bool _invert;
    std::shared_ptr<events::IListenerController> _listener;  // the composite's recomputation
  };

  ~MultiFlag() override;

  // A new member flag owned by this one, for the caller to switch.
  SimpleFlag& AddNewFlag(std::string name, bool value, bool reverse);
  MultiFlag& AddFlag(IFlag<bool>& flag, bool reverse);
  // Removes the first member that is this very flag.
  void RemoveFlag(const IFlag<bool>& flag);
  // Leaves the value as it was until the next recomputation.
  void RemoveAllFlags();

 protected:
  MultiFlag(std::string name, bool initialValue);

  bool NewValue() override;
  // The combination over a non-empty member list.
  virtual bool MultiFlagValue() = 0;

  std::vector<InvertableFlag> Flags;

 private:
  const bool _initialValue;
  std::vector<std::unique_ptr<SimpleFlag>> _ownedFlags;
};

}  // namespace com::veltorn::common::flags
