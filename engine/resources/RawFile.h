// A raw file (image, drawing, sound) that a data file names by its path with extension
// ("Sprites/hero.svg"); back ends read the bytes when they need them.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

struct RawFile {
  std::string resourcePath;    // as the data file wrote it
  std::filesystem::path file;  // where it is on disk
};

}  // namespace engine
