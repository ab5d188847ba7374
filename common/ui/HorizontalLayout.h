// A new row object: children side by side, the row as large as they want.
#pragma once

namespace engine {
class GameObject;
class Transform;
}

namespace com::veltorn::common::ui {

struct HorizontalLayout {
  static engine::GameObject& CreateHorizontalLayout(engine::Transform* parent = nullptr);
};

}  // namespace com::veltorn::common::ui
