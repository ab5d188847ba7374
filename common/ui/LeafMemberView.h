// A view of one value with no levels below it: it answers to its own name only.
#pragma once

#include "common/ui/IMemberView.h"
#include "engine/core/Component.h"

namespace com::veltorn::common::ui::serialization {

class LeafMemberView : public engine::Component, public IMemberView {
 public:
  std::optional<std::string> Name() const override { return _name; }
  // Itself when its name is `levelName` (ordinal comparison), else nullptr.
  IMemberView* AddLevel(const std::string& levelName, bool) override {
    return _name && *_name == levelName ? this : nullptr;
  }
  IMemberView* RemoveLevel() override { return nullptr; }
  std::vector<IMemberView*> GetCollectionLevels() override { return {}; }
  engine::GameObject& ViewObject() override { return gameObject(); }

 protected:
  std::optional<std::string> _name;
};

}  // namespace com::veltorn::common::ui::serialization
