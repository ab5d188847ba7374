// The loaded assets of one application, one instance per file, and the hidden scene that holds
// the dormant object trees of the templates. Game code uses engine/resources/Resources.h.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/System.h"
#include "engine/meta/TypeInfo.h"

namespace engine::resources {

class ResourceCache final : public System {
 public:
  ResourceCache();
  ~ResourceCache() override;
  static ResourceCache& Of(Application& app) { return app.GetSystem<ResourceCache>(); }

  FramePhase Phase() const override { return FramePhase::CacheUpkeep; }
  void Step() override {}

  // The asset at `path` under `contentDir`, pointing at its `wanted` part. Throws meta::LoadError.
  std::shared_ptr<void> Load(const std::filesystem::path& contentDir, std::string_view path,
                             const std::type_info& wanted);
  // The assets of type `wanted` directly in `folder`, by file name in byte order; files without
  // a "type" (plain JSON read as text) are skipped; a missing folder gives none.
  std::vector<std::shared_ptr<void>> LoadAll(const std::filesystem::path& contentDir,
                                             std::string_view folder, const std::type_info& wanted);

  Scene& templateScene() { return *_templates; }

 private:
  struct Entry {
    std::shared_ptr<void> object;  // points at the most derived type
    const meta::TypeInfo* type = nullptr;
  };

  Entry& LoadEntry(const std::filesystem::path& contentDir, std::string_view path,
                   const nlohmann::json* parsed);
  Entry ReadEntry(const std::filesystem::path& contentDir, std::string_view path,
                  const nlohmann::json& document);
  Entry& LoadText(const std::filesystem::path& contentDir, std::string_view path);
  Entry& LoadRaw(const std::filesystem::path& contentDir, std::string_view path);

  // A data asset already handed out for a path, so that loading it again (the settings, from
  // every frame) skips building file names and the registry look-up.
  struct Handed {
    std::filesystem::path::string_type contentDir;
    const std::type_info* wanted;
    std::shared_ptr<void> asset;
  };
  struct PathHash {
    using is_transparent = void;
    size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
  };

  // Declared first so the template trees, which hold assets, go before the assets.
  std::map<std::string, Entry> _entries;  // by kind and file
  std::unordered_map<std::string, std::vector<Handed>, PathHash, std::equal_to<>> _handed;
  std::vector<std::string> _loading;  // files being read, outermost first
  std::unique_ptr<Scene> _templates;
};

}  // namespace engine::resources
