#include "engine/sdl/SdlImageCache.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace {

const std::filesystem::path kSprites = VORN_SOURCE_DIR "/content/resources/Sprites";

// Sprite files drawn into a software renderer, as the window and the screenshots draw them.
class SdlImageCacheTest : public testing::Test {
 protected:
  void SetUp() override {
    _surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA8888);
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    ASSERT_NE(_renderer, nullptr) << SDL_GetError();
    _cache = std::make_unique<engine::SdlImageCache>(_renderer, kSprites);
  }
  void TearDown() override {
    _cache.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
  }

  SDL_Surface* _surface = nullptr;
  SDL_Renderer* _renderer = nullptr;
  std::unique_ptr<engine::SdlImageCache> _cache;
};

// A misspelt file name or a drawing the rasteriser refuses shows nothing, in the window only:
// headless runs and their tests go on. So every SVG sprite of the game is drawn here, at 4K.
TEST_F(SdlImageCacheTest, EverySvgSpriteOfTheGameRasterisesInItsOwnProportions) {
  constexpr float kPixelsPerUnitAt4K = 216;
  int svgs = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kSprites)) {
    if (entry.path().extension() != ".json") continue;
    const auto asset = nlohmann::json::parse(std::ifstream(entry.path()));
    const auto& fields = asset.at("fields");
    if (fields.value("kind", "") != "Svg") continue;
    ++svgs;
    engine::Sprite sprite;
    sprite.kind = engine::SpriteKind::Svg;
    sprite.file = fields.at("file").get<std::string>();
    const float width = fields.at("size")[0].get<float>(),
                height = fields.at("size")[1].get<float>();
    const engine::CachedTexture* image =
        _cache->Get(sprite, static_cast<int>(width * kPixelsPerUnitAt4K),
                    static_cast<int>(height * kPixelsPerUnitAt4K), false, false);
    ASSERT_NE(image, nullptr) << entry.path() << ": " << sprite.file;
    SDL_Texture* texture = image->texture;
    // A drawing of another shape than its asset's would be stretched out of shape when drawn.
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const float drawn = static_cast<float>(w) / static_cast<float>(h);
    EXPECT_NEAR(drawn / (width / height), 1, 0.05) << sprite.file << " " << w << "x" << h;
  }
  EXPECT_GT(svgs, 0);
}

TEST_F(SdlImageCacheTest, AMissingFileDrawsNothing) {
  engine::Sprite sprite;
  sprite.kind = engine::SpriteKind::Svg;
  sprite.file = "Hero/Nowhere.svg";
  EXPECT_EQ(_cache->Get(sprite, 10, 10, false, false), nullptr);
  EXPECT_EQ(_cache->Get(sprite, 20, 20, true, false), nullptr);
}

// A mirrored sprite is drawn from a texture of its own whose pixels are turned around, and only a
// drawing without a see-through pixel counts as opaque, since an opaque one is copied unblended.
TEST_F(SdlImageCacheTest, MirroredAndOpaqueTexturesKeepTheirPixels) {
  const std::filesystem::path folder = testing::TempDir() + "/image-cache-sprites";
  std::filesystem::create_directories(folder);
  const auto svg = [&](const char* file, const char* rects) {
    std::ofstream(folder / file) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 1" )"
                                 << R"(width="2" height="1">)" << rects << "</svg>";
  };
  svg("TopLeft.svg", R"(<rect x="0" y="0" width="1" height="0.5" fill="#ff0000"/>)");
  svg("Whole.svg", R"(<rect x="0" y="0" width="2" height="1" fill="#0000ff"/>)");
  engine::SdlImageCache cache(_renderer, folder);
  const auto sprite = [](const char* file) {
    engine::Sprite made;
    made.kind = engine::SpriteKind::Svg;
    made.file = file;
    return made;
  };
  // The red of the pixels (1, 1), (6, 1) and (1, 2) of an 8x4 drawing, over black.
  const auto reds = [&](const engine::CachedTexture* image) {
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    const SDL_Rect at{0, 0, 8, 4};
    SDL_RenderCopy(_renderer, image->texture, nullptr, &at);
    const auto red = [&](int x, int y) {
      const auto* row = static_cast<const Uint32*>(_surface->pixels) + y * _surface->pitch / 4;
      Uint8 r = 0, g = 0, b = 0;
      SDL_GetRGB(row[x], _surface->format, &r, &g, &b);
      return static_cast<int>(r);
    };
    return std::vector<int>{red(1, 1), red(6, 1), red(1, 2)};
  };

  const engine::CachedTexture* plain = cache.Get(sprite("TopLeft.svg"), 8, 4, false, false);
  const engine::CachedTexture* mirrored = cache.Get(sprite("TopLeft.svg"), 8, 4, true, false);
  const engine::CachedTexture* upsideDown = cache.Get(sprite("TopLeft.svg"), 8, 4, false, true);
  ASSERT_TRUE(plain && mirrored && upsideDown);
  EXPECT_NE(plain->texture, mirrored->texture);
  EXPECT_EQ(reds(plain), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(reds(mirrored), (std::vector<int>{0, 255, 0}));
  EXPECT_EQ(reds(upsideDown), (std::vector<int>{0, 0, 255}));
  EXPECT_FALSE(plain->opaque);
  const engine::CachedTexture* whole = cache.Get(sprite("Whole.svg"), 8, 4, true, true);
  ASSERT_NE(whole, nullptr);
  EXPECT_TRUE(whole->opaque);
}

}  // namespace
