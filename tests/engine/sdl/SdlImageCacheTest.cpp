#include "engine/sdl/SdlImageCache.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>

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
    SDL_Texture* texture = _cache->Get(sprite, static_cast<int>(width * kPixelsPerUnitAt4K),
                                       static_cast<int>(height * kPixelsPerUnitAt4K));
    ASSERT_NE(texture, nullptr) << entry.path() << ": " << sprite.file;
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
  EXPECT_EQ(_cache->Get(sprite, 10, 10), nullptr);
  EXPECT_EQ(_cache->Get(sprite, 20, 20), nullptr);
}

}  // namespace
