/*
 * Builds a scene from the JSON file of its build index. The installed callback runs ReadSceneFile,
 * which parses the file, checks its top-level keys and only then lets the reader build objects. If
 * building fails, the trees built so far are destroyed before the error travels on.
 */
#include "engine/resources/SceneFiles.h"

#include <nlohmann/json.hpp>

#include <string>

#include "engine/meta/Registry.h"
#include "engine/resources/JsonFile.h"
#include "engine/resources/ObjectTreeReader.h"
#include "engine/resources/ResourcePath.h"

namespace engine::resources {

void InstallSceneSource(Application& app, std::filesystem::path contentDir) {
  // The callback owns its copy of the folder but only refers to the application, which must
  // outlive it.
  app.scenes().SetSceneSource([&app, contentDir = std::move(contentDir)](Scene& scene) {
    ReadSceneFile(app, contentDir, scene);
  });
}

void ReadSceneFile(Application& app, const std::filesystem::path& contentDir, Scene& scene) {
  const std::string path = "Scenes/" + std::to_string(scene.buildIndex());
  const std::string name = DataFileName(path);
  const nlohmann::json document = ReadJsonFile(DataFile(contentDir, path), name);
  ObjectTreeReader reader(ResourceCache::Of(app), contentDir, scene);
  try {
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array())
      throw meta::LoadError("expected an object with an \"objects\" array");
    for (const auto& [key, value] : document.items())
      if (key != "objects") throw meta::LoadError("unknown key '" + key + "'");
    for (const nlohmann::json& object : document["objects"]) reader.ReadObject(object, nullptr);
    reader.Finish();
  } catch (const meta::LoadError& e) {
    reader.DestroyBuilt();
    // Prefixes the file, so build index 2 reports "Scenes/2.json: ...".
    throw meta::LoadError(name + ": " + e.what());
  } catch (...) {
    reader.DestroyBuilt();
    throw;
  }
}

}  // namespace engine::resources
