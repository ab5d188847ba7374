// A loaded object template: the parsed object tree, kept dormant in the resource cache's hidden
// scene and never woken. Instantiate(templ->root()) copies it into the active scene.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

class ObjectTemplate {
 public:
  // Throws std::logic_error once the cache that held the tree is gone (its application ended).
  GameObject& root() const;
  // The resource path it was loaded from ("Prefabs/Patterns/Common/0/Cones").
  const std::string& path() const { return _path; }

  // --- Set by the loader ---
  void SetRoot(GameObject& root, std::string path);

 private:
  Ref<GameObject> _root;
  std::string _path;
};

}  // namespace engine
