/*
 * Writes small painted surfaces to PNG files in a temporary folder, loads them again with
 * SDL_image and compares the pixels. Both sides are brought to RGBA32 first, so surfaces of
 * different formats share one way of comparing. A path in a folder that does not exist has to give
 * an error text and leave no file.
 */
#include "engine/sdl/PngWriter.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "tests/engine/platform/TemporaryFolder.h"

namespace {

// Every pixel of the file read back as RGBA.
std::vector<Uint32> ReadBack(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  EXPECT_NE(loaded, nullptr) << IMG_GetError();
  if (!loaded) return {};
  // IMG_Load picks the surface format from the file, so it can differ from the one that was
  // written.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  std::vector<Uint32> pixels;
  for (int y = 0; y < rgba->h; ++y) {
    // Rows start pitch bytes apart, which may be more than w * 4, so the offset is counted in
    // bytes before the cast.
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
    pixels.insert(pixels.end(), row, row + rgba->w);
  }
  SDL_FreeSurface(rgba);
  return pixels;
}

// A surface of the format with a different colour in each pixel; its pixels as RGBA.
std::vector<Uint32> Paint(SDL_Surface& surface) {
  std::vector<Uint32> expected;
  SDL_PixelFormat* rgba = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < surface.h; ++y)
    for (int x = 0; x < surface.w; ++x) {
      // On the 5x3 surface red goes up to 160 and green up to 120, so nothing wraps in a Uint8 and
      // no two pixels are alike.
      const Uint8 r = static_cast<Uint8>(x * 40), g = static_cast<Uint8>(y * 60), b = 200;
      const SDL_Rect pixel{x, y, 1, 1};
      SDL_FillRect(&surface, &pixel, SDL_MapRGBA(surface.format, r, g, b, 255));
      // Alpha is 255 because RGB888 keeps none and is read back as opaque.
      expected.push_back(SDL_MapRGBA(rgba, r, g, b, 255));
    }
  SDL_FreeFormat(rgba);
  return expected;
}

TEST(PngWriter, WritesEveryPixelOfRgbaAndOtherFormats) {
  engine::test::TemporaryFolder folder;
  for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB888}) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, format);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    const std::vector<Uint32> expected = Paint(*surface);
    const std::filesystem::path file = folder / "shot.png";
    EXPECT_EQ(engine::WritePng(*surface, file), "") << SDL_GetPixelFormatName(format);
    SDL_FreeSurface(surface);
    EXPECT_EQ(ReadBack(file), expected) << SDL_GetPixelFormatName(format);
  }
}

TEST(PngWriter, AFileThatCannotBeCreatedIsReportedWithWhy) {
  engine::test::TemporaryFolder folder;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
  const std::filesystem::path file = folder / "missing" / "shot.png";
  EXPECT_NE(engine::WritePng(*surface, file), "");
  EXPECT_FALSE(std::filesystem::exists(file));
  SDL_FreeSurface(surface);
}

}  // namespace
