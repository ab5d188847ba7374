// Builds the object trees of one scene or template file in two passes: first every object and
// component (dormant), then the components' fields, so references may point forwards. Objects
// and components with an "id" can be referred to from any field of the same file.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/resources/AssetContext.h"

namespace engine::resources {

class ObjectTreeReader final : public AssetContext {
 public:
  ObjectTreeReader(ResourceCache& cache, std::filesystem::path contentDir, Scene& target)
      : AssetContext(cache, std::move(contentDir)), _scene(target) {}

  // First pass: one object description (plain or a template instance) and its subtree. The
  // description must outlive Finish().
  GameObject& ReadObject(const nlohmann::json& description, Transform* parent);
  // Second pass: fields of every component, then the registered load checks.
  void Finish();
  // Removes what was built (the file failed to load).
  void DestroyBuilt();

  Object* ResolveReference(const nlohmann::json& value, const std::type_info& wanted) override;

 private:
  struct PendingFields {
    Component* component;
    const meta::TypeInfo* type;
    const nlohmann::json* fields;
  };

  GameObject& ReadPlainObject(const nlohmann::json& description, Transform* parent);
  GameObject& ReadInstance(const nlohmann::json& description, Transform* parent);
  void ReadHeader(GameObject& object, const nlohmann::json& description);
  void ReadComponent(GameObject& object, const nlohmann::json& description);
  void ReadOverride(GameObject& root, const nlohmann::json& description);
  void AddId(const nlohmann::json& description, Object& named, const std::string& where);

  Scene& _scene;
  std::map<std::string, Object*, std::less<>> _ids;
  std::vector<PendingFields> _pending;
  std::vector<Component*> _built;  // checked once the fields are read
  std::vector<GameObject*> _roots;
};

}  // namespace engine::resources
