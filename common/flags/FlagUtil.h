// Flags telling whether a reference value is absent or present:
//
//   auto hasTarget = FlagUtil::GetNotNullFlag(target);   // named "<target's name> null"
//
// A returned flag follows its value and must not outlive it.
#pragma once

#include "common/flags/ChangingValue.h"
#include "common/flags/FlagUpdater.h"
#include "common/util/Presence.h"

#include <memory>

namespace com::veltorn::common::flags {

struct FlagUtil {
  template <typename T>
  class ValueFlag : public FlagUpdater<bool> {
   public:
    ~ValueFlag() override { _listener->Remove(); }

   protected:
    explicit ValueFlag(IFlag<T>& flag)
        : FlagUpdater<bool>(flag.Name() + " null", false), _flag(flag) {}
    // Derived constructors call this once they are complete, so that NewValue is theirs.
    void Listen() {
      _listener = this->ListenTo(_flag, true);
      Update();
    }

    IFlag<T>& _flag;

   private:
    std::shared_ptr<events::IListenerController> _listener;
  };

  template <typename T>
  class ValueNullFlag final : public ValueFlag<T> {
   public:
    explicit ValueNullFlag(IFlag<T>& flag) : ValueFlag<T>(flag) { this->Listen(); }

   protected:
    bool NewValue() override { return !util::IsPresent(this->_flag.Value()); }
  };

  template <typename T>
  class ValueNotNullFlag final : public ValueFlag<T> {
   public:
    explicit ValueNotNullFlag(IFlag<T>& flag) : ValueFlag<T>(flag) { this->Listen(); }

   protected:
    bool NewValue() override { return util::IsPresent(this->_flag.Value()); }
  };

  template <typename T>
  static std::unique_ptr<ValueNullFlag<T>> GetNullFlag(ChangingValue<T>& flag) {
    return std::make_unique<ValueNullFlag<T>>(flag);
  }
  template <typename T>
  static std::unique_ptr<ValueNotNullFlag<T>> GetNotNullFlag(ChangingValue<T>& flag) {
    return std::make_unique<ValueNotNullFlag<T>>(flag);
  }
};

}  // namespace com::veltorn::common::flags
