// Scenes as data: scene n is the file "Scenes/<n>.json" under the content folder,
// {"objects": [ ...root objects... ]} in the object tree format of content/README.md.
#pragma once

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"

namespace engine::resources {

// Makes LoadScene(n) of this application build scene n from its file.
void InstallSceneSource(Application& app, std::filesystem::path contentDir);

// Fills `scene` (still dormant) from the file of its build index; the scene manager wakes it.
// Throws meta::LoadError and leaves the scene empty when the file is broken.
void ReadSceneFile(Application& app, const std::filesystem::path& contentDir, Scene& scene);

}  // namespace engine::resources
