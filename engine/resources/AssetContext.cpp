/*
 * Gives field readers their answers while an asset is read: a scene reference may only be null,
 * and an asset path is loaded through the shared cache.
 */
#include "engine/resources/AssetContext.h"

#include <nlohmann/json.hpp>

#include "engine/meta/Registry.h"

namespace engine::resources {

Object* AssetContext::ResolveReference(const nlohmann::json& value, const std::type_info&) {
  if (value.is_null()) return nullptr;
  throw meta::LoadError("an asset cannot refer to scene objects");
}

std::shared_ptr<void> AssetContext::LoadAsset(const nlohmann::json& value,
                                              const std::type_info& wanted) {
  // A null path means no asset, not an error.
  if (value.is_null()) return nullptr;
  if (!value.is_string()) throw meta::LoadError("expected a resource path");
  return _cache.Load(_contentDir, value.get<std::string>(), wanted);
}

}  // namespace engine::resources
