// Writes a frame to a PNG file fast rather than small: screenshots are read back by tools and
// tests, so a larger file is a better trade than the encoder's time at the end of a run.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

namespace engine {

// Converts the surface to RGBA first when it is in another format. Returns an empty string on
// success, otherwise why the file could not be written.
std::string WritePng(SDL_Surface& surface, const std::filesystem::path& file);

}  // namespace engine
