// Object enumerations: each instance of T registers itself when it is constructed, and its index
// is its place in construction order. T declares its instances as static members:
//
//   class Colour : public EnumedExample<Colour> {
//    public:
//     static const Colour Red, Green;
//    private:
//     using EnumedExample::EnumedExample;
//   };
//   const Colour Colour::Red{"red"};    // in one .cpp file, in the order the indexes should follow
//
// The instances exist once static initialisation is over; do not look them up from other static
// initialisers.
#pragma once

#include "common/enums/Enumed.h"
#include "common/save/SaveProcessor.h"
#include "common/util/FlaggedList.h"
#include "common/util/IFlaggedReadOnlyList.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace com::veltorn::common::enums {

template <typename T>
class EnumedExample : public Enumed {
 public:
  EnumedExample(const EnumedExample&) = delete;
  EnumedExample& operator=(const EnumedExample&) = delete;

  // Every registered instance, in registration order.
  static const util::IFlaggedReadOnlyList<const T*>& Values() { return ListValues(); }
  // The first instance named exactly `name`, or nullptr.
  static const T* GetByName(std::string_view name) {
    for (const T* value : ListValues()) {
      if (value->Name() == name) return value;
    }
    return nullptr;
  }
  // The instance named by the value the processor holds under T's class name, or nullptr.
  static const T* CreateFromConfig(save::SaveProcessor& processor) {
    const auto name = processor.GetAnyValue(engine::meta::Describe<T>().ShortName());
    return name ? GetByName(*name) : nullptr;
  }

 protected:
  explicit EnumedExample(std::string name) : Enumed(std::move(name)) { AddEnum(this); }

  static void AddEnum(EnumedExample* e) {
    e->InitializeIndex(_counter++);
    Pending().push_back(e);
  }

 private:
  // An instance registers from this constructor, before it is a T; it joins the typed list at
  // the next lookup, when it is complete.
  static std::vector<const EnumedExample*>& Pending() {
    static std::vector<const EnumedExample*> pending;
    return pending;
  }
  static util::FlaggedList<const T*>& ListValues() {
    static util::FlaggedList<const T*> values;
    auto& pending = Pending();
    if (!pending.empty()) {
      std::vector<const T*> complete;
      for (const auto* e : pending) complete.push_back(static_cast<const T*>(e));
      pending.clear();
      values.AddRange(complete);
    }
    return values;
  }
  static inline int _counter = 0;
};

}  // namespace com::veltorn::common::enums
