/*
 * Holds a template's root and path.
 */
#include "engine/resources/ObjectTemplate.h"

#include <stdexcept>

#include "engine/meta/Type.h"

namespace engine {

// Looked up on every call, because a shared template can outlive the tree it points to.
GameObject& ObjectTemplate::root() const {
  GameObject* root = _root.Get();
  if (!root) throw std::logic_error("object template \"" + _path + "\" outlived its application");
  return *root;
}

void ObjectTemplate::SetRoot(GameObject& root, std::string path) {
  _root = &root;
  _path = std::move(path);
}

}  // namespace engine

VORN_TYPE(engine::ObjectTemplate) {}
