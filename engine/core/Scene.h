// A loaded scene: the objects it owns, in creation order. The persistent scene holds the objects
// that survive scene loads.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

namespace internal {
struct SceneAccess;
}

class Scene {
 public:
  Scene(int buildIndex, std::string name) : _buildIndex(buildIndex), _name(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int buildIndex() const { return _buildIndex; }
  const std::string& name() const { return _name; }

  // A live object: its components get their creation steps as they are added.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // An object still being built (by a loader or a copy): no steps run until Wake().
  GameObject& CreateDormant(std::string name, Transform* parent = nullptr);

  const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }
  std::vector<GameObject*> RootObjects() const;
  GameObject* Find(std::string_view name) const;

 private:
  friend struct internal::SceneAccess;
  std::unique_ptr<GameObject> Release(GameObject& object);
  void Adopt(std::unique_ptr<GameObject> object);

  int _buildIndex;
  std::string _name;
  std::vector<std::unique_ptr<GameObject>> _objects;
};

}  // namespace engine
