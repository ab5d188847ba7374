// Resource paths as game code writes them ("Settings", "Prefabs/Patterns/Common/0"): relative to
// the content folder, without extension for data files, with it for raw files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::resources {

// Data files (.json) are read by the loaders; everything else (.svg, .png, .ogg, ...) is a raw
// file that a data file refers to.
enum class ResourceKind { Data, Raw };

ResourceKind KindOf(const std::filesystem::path& file);

// Throws meta::LoadError unless `path` is a relative path that stays inside the content folder.
void ValidateResourcePath(std::string_view path);

// Where the data file of `path` lives: <contentDir>/<path>.json.
std::filesystem::path DataFile(const std::filesystem::path& contentDir, std::string_view path);
// The file name used in error messages: "Scenes/2.json".
std::string DataFileName(std::string_view path);

// The folder Load and LoadAll read from; defaults to the build's content folder.
void SetContentDirectory(std::filesystem::path directory);
const std::filesystem::path& ContentDirectory();

}  // namespace engine::resources
