#include "engine/sdl/SdlBackend.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/FontLookup.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/SdlInput.h"

namespace engine {
namespace {

std::runtime_error SdlFailure(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

SdlBackend::SdlBackend(const SdlOptions& options) : _offscreen(options.offscreen) {
  const std::filesystem::path fontFile = FontLookup::Read(options.contentDir, options.font).Find();
  // SDL reads the driver at initialisation; without a display the dummy driver still gives
  // events and timers.
  if (_offscreen) setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
    throw SdlFailure("SDL could not start");
  const int width = static_cast<int>(options.size.x), height = static_cast<int>(options.size.y);
  try {
    if (TTF_Init() != 0) throw SdlFailure("SDL_ttf could not start");
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) throw SdlFailure("SDL_image could not start");
    if (_offscreen) {
      _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
      if (!_surface) throw SdlFailure("No offscreen surface");
      _renderer = SDL_CreateSoftwareRenderer(_surface);
    } else {
      _window =
          SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                           width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
      if (!_window) throw SdlFailure("No window");
      _renderer =
          SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
      if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!_renderer) throw SdlFailure("No renderer");
    _drawer = std::make_unique<SdlDrawer>(_renderer, options.contentDir / "Sprites", fontFile);
    _input = std::make_unique<SdlInput>(_window, _renderer);
  } catch (...) {
    Release();
    throw;
  }
  Log::Infof("SDL back end: {} {}x{}, font {}", _offscreen ? "offscreen" : "window", width, height,
             fontFile.string());
}

SdlBackend::~SdlBackend() {
  Release();
}

void SdlBackend::Release() {
  _drawer.reset();  // its textures belong to the renderer
  _input.reset();
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_surface) SDL_FreeSurface(_surface);
  if (_window) SDL_DestroyWindow(_window);
  _renderer = nullptr;
  _surface = nullptr;
  _window = nullptr;
  if (TTF_WasInit()) TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

double SdlBackend::NextRealStep() {
  if (_offscreen) return kFixedStepSeconds;
  const Uint64 now = SDL_GetPerformanceCounter();
  const double step = _lastCounter == 0 ? kFixedStepSeconds
                                        : static_cast<double>(now - _lastCounter) /
                                              static_cast<double>(SDL_GetPerformanceFrequency());
  _lastCounter = now;
  return step;
}

void SdlBackend::PollEvents(Application& app, InputTracker& input) {
  app.GetSystem<RenderSystem>();  // drawing data is built even before anything drawable exists
  for (SDL_Event event; SDL_PollEvent(&event);) _input->Handle(event, app, input);
}

Vec2 SdlBackend::ScreenSize() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(_renderer, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlBackend::Render(Application& app) {
  _drawer->Draw(app.GetSystem<RenderSystem>().drawList());
  if (_capture) {
    WriteScreenshot(*_capture);
    _capture.reset();
  }
  if (_window) SDL_RenderPresent(_renderer);
}

void SdlBackend::CaptureNextFrame(std::filesystem::path file) {
  _capture = std::move(file);
  _screenshotWritten = false;
}

void SdlBackend::WriteScreenshot(const std::filesystem::path& file) {
  SDL_Surface* frame = _surface;
  if (!_offscreen) {
    const Vec2 size = ScreenSize();
    frame = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y),
                                           32, SDL_PIXELFORMAT_RGBA32);
    if (frame && SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame->pixels,
                                      frame->pitch) != 0) {
      SDL_FreeSurface(frame);
      frame = nullptr;
    }
  }
  _screenshotWritten = frame && IMG_SavePNG(frame, file.c_str()) == 0;
  if (_screenshotWritten)
    Log::Infof("Screenshot written to {}", file.string());
  else
    Log::Errorf("Screenshot {} could not be written: {}", file.string(), SDL_GetError());
  if (frame && frame != _surface) SDL_FreeSurface(frame);
}

}  // namespace engine
