// What an asset file may refer to while it is read: other assets by resource path, never scene
// objects. The object tree reader extends it with references inside its file.
#pragma once

#include <filesystem>

#include "engine/meta/TypeInfo.h"
#include "engine/resources/ResourceCache.h"

namespace engine::resources {

class AssetContext : public meta::LoadContext {
 public:
  AssetContext(ResourceCache& cache, std::filesystem::path contentDir)
      : _cache(cache), _contentDir(std::move(contentDir)) {}

  Object* ResolveReference(const nlohmann::json& value, const std::type_info& wanted) override;
  std::shared_ptr<void> LoadAsset(const nlohmann::json& value,
                                  const std::type_info& wanted) override;

 protected:
  ResourceCache& _cache;
  std::filesystem::path _contentDir;
};

}  // namespace engine::resources
