// Finds the file of a font named by a lookup file under content/resources/Fonts/: the known paths
// it lists first, then fontconfig's `fc-match` for its pattern. Font files are never shipped.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct FontLookup {
  std::string family;
  std::string fontconfig;  // a fontconfig pattern; empty skips fc-match
  std::vector<std::filesystem::path> paths;

  // Reads `Fonts/<name>.json` of the content folder; throws meta::LoadError naming the file and
  // the field when it is missing or malformed.
  static FontLookup Read(const std::filesystem::path& contentDir, const std::string& name);
  // The font file; throws std::runtime_error listing where it looked when none is there.
  std::filesystem::path Find() const;
};

}  // namespace engine
