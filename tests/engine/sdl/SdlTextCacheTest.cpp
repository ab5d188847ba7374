/*
 * Has the text cache draw Russian texts with the game's font and compares the sizes of the
 * textures, to show that a line break makes a second line.
 */
#include "engine/sdl/SdlTextCache.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/sdl/FontLookup.h"

namespace {

// Texts drawn into a software renderer with the game's own font.
class SdlTextCacheTest : public testing::Test {
 protected:
  // SDL_ttf has to be started before a font is opened, and the renderer has to exist before the
  // cache that is given it.
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    _surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA8888);
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    ASSERT_NE(_renderer, nullptr) << SDL_GetError();
    const auto font =
        engine::FontLookup::Read(VORN_SOURCE_DIR "/content/resources", "DejaVuSans").Find();
    _cache = std::make_unique<engine::SdlTextCache>(_renderer, font);
  }
  void TearDown() override {
    // The cache goes before the renderer and TTF_Quit, since textures and fonts must not outlive
    // what they belong to.
    _cache.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    TTF_Quit();
  }

  SDL_Point SizeOf(const std::string& text,
                   engine::TextAlignment alignment = engine::TextAlignment::Center) {
    // Stays 0 by 0 when the cache returns no texture.
    SDL_Point size{0, 0};
    if (SDL_Texture* texture = _cache->Get(text, 24, alignment))
      SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    return size;
  }

  SDL_Surface* _surface = nullptr;
  SDL_Renderer* _renderer = nullptr;
  std::unique_ptr<engine::SdlTextCache> _cache;
};

TEST_F(SdlTextCacheTest, ALineBreakStartsASecondLineInsteadOfADrawnCharacter) {
  const SDL_Point one = SizeOf("улучши его");
  const SDL_Point two = SizeOf("улучши его\nчтобы получить награду");
  // Two lines need not be exactly twice as tall as one, so two pixels are allowed.
  EXPECT_GE(two.y, 2 * one.y - 2);
  EXPECT_LT(two.x, SizeOf("улучши его чтобы получить награду").x);
  EXPECT_EQ(SizeOf("улучши его\nчтобы получить награду", engine::TextAlignment::Left).y, two.y);
}

}  // namespace
