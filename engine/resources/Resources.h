// Loading game data by resource path, as game code writes it:
//   auto settings = engine::resources::Load<Settings>("Settings");
//   auto upgrades = engine::resources::LoadAll<UpgradeAsset>("New/Upgrades");
//   auto pattern = engine::resources::Load<engine::ObjectTemplate>("Prefabs/Patterns/Common/0/A");
//   engine::Instantiate(pattern->root());
// Assets are cached per application: one instance per path. Failures throw meta::LoadError.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/resources/ObjectTemplate.h"
#include "engine/resources/RawFile.h"
#include "engine/resources/ResourceCache.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/TextAsset.h"

namespace engine::resources {

template <typename T>
std::shared_ptr<T> Load(std::string_view path) {
  return std::static_pointer_cast<T>(
      ResourceCache::Of(Application::Current()).Load(ContentDirectory(), path, typeid(T)));
}

// The assets of type T directly in `folder`, in file-name order (byte order); none when the
// folder does not exist.
template <typename T>
std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
  std::vector<std::shared_ptr<T>> typed;
  for (auto& asset :
       ResourceCache::Of(Application::Current()).LoadAll(ContentDirectory(), folder, typeid(T)))
    typed.push_back(std::static_pointer_cast<T>(std::move(asset)));
  return typed;
}

}  // namespace engine::resources
