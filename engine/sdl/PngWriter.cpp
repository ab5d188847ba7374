#include "engine/sdl/PngWriter.h"

#include <png.h>

#include <memory>

namespace engine {

std::string WritePng(SDL_Surface& surface, const std::filesystem::path& file) {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> converted(nullptr, SDL_FreeSurface);
  SDL_Surface* rgba = &surface;
  if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
    converted.reset(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) return SDL_GetError();
    rgba = converted.get();
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(rgba->w);
  image.height = static_cast<png_uint_32>(rgba->h);
  image.format = PNG_FORMAT_RGBA;
  // No row filters and a low deflate level: several times faster than the defaults.
  image.flags = PNG_IMAGE_FLAG_FAST;
  const bool locked = SDL_MUSTLOCK(rgba) && SDL_LockSurface(rgba) == 0;
  // The stride counts components, one byte each here.
  const int written =
      png_image_write_to_file(&image, file.c_str(), 0, rgba->pixels, rgba->pitch, nullptr);
  if (locked) SDL_UnlockSurface(rgba);
  if (written) return {};
  std::string why = image.message;
  png_image_free(&image);
  return why.empty() ? "the PNG encoder failed" : why;
}

}  // namespace engine
