// One node of the inspector's view tree, as the view processor walks it: levels entered and
// left, the repeated levels below, and a shown value.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace com::veltorn::common::ui::serialization {

class IMemberView {
 public:
  virtual ~IMemberView() = default;
  // The level name this node answers to; absent for none.
  virtual std::optional<std::string> Name() const = 0;
  // The node for the level `levelName` at or below this one (created when `add`), or nullptr.
  virtual IMemberView* AddLevel(const std::string& levelName, bool add) = 0;
  // Leaves the level this node entered itself; nullptr sends the processor back where it was.
  virtual IMemberView* RemoveLevel() = 0;
  virtual std::vector<IMemberView*> GetCollectionLevels() = 0;
  virtual void SetValue(const std::string& value) = 0;
  virtual std::optional<std::string> GetValue() = 0;
  // The scene object that shows this node.
  virtual engine::GameObject& ViewObject() = 0;
  // Leaves every level this node and those below it entered (after a walk that failed midway).
  virtual void ResetLevels() {}
};

}  // namespace com::veltorn::common::ui::serialization
