/*
 * Checks resource paths and turns them into file locations, and holds the process-wide content
 * folder that the Load templates pass to the cache. DataFile validates before it joins, while
 * DataFileName only formats a name for messages and accepts any text.
 */
#include "engine/resources/ResourcePath.h"

#include "engine/meta/Registry.h"

namespace engine::resources {
namespace {

std::filesystem::path& CurrentContentDirectory() {
  // Created on first use, so it is ready even for code that runs during static initialization.
  static std::filesystem::path directory = VORN_CONTENT_DIR;
  return directory;
}

}  // namespace

ResourceKind KindOf(const std::filesystem::path& file) {
  return file.extension() == ".json" ? ResourceKind::Data : ResourceKind::Raw;
}

void ValidateResourcePath(std::string_view path) {
  auto fail = [&](const char* why) {
    throw meta::LoadError("resource path \"" + std::string(path) + "\" " + why);
  };
  if (path.empty()) fail("is empty");
  if (path.front() == '/' || path.find('\\') != std::string_view::npos)
    fail("must be relative, with '/' between folders");
  size_t start = 0;
  // The bound includes path.size() so that a trailing slash is caught: "Sprites/" has 8
  // characters, the second round starts at 8, and its part is empty. For "Scenes/2" the start
  // becomes 9 and the loop ends.
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") fail("must stay inside the content folder");
    start = end + 1;
  }
}

std::filesystem::path DataFile(const std::filesystem::path& contentDir, std::string_view path) {
  ValidateResourcePath(path);
  return contentDir / (std::string(path) + ".json");
}

std::string DataFileName(std::string_view path) {
  return std::string(path) + ".json";
}

void SetContentDirectory(std::filesystem::path directory) {
  CurrentContentDirectory() = std::move(directory);
}

const std::filesystem::path& ContentDirectory() {
  return CurrentContentDirectory();
}

}  // namespace engine::resources
