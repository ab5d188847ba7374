#include "engine/sdl/SdlBackend.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/FontLookup.h"
#include "engine/sdl/PngWriter.h"
#include "engine/sdl/RedrawPolicy.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/WindowFit.h"

namespace engine {
namespace {

std::runtime_error SdlFailure(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

// A saved position is used only while some display still shows the window's title bar area,
// so a window saved on an unplugged monitor comes back centred. The display, or -1.
int DisplayShowing(int x, int y, int width) {
  constexpr int kTitleBarPixels = 32;
  const SDL_Rect bar{x, y, width, kTitleBarPixels};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds, overlap;
    if (SDL_GetDisplayUsableBounds(i, &bounds) == 0 && SDL_IntersectRect(&bar, &bounds, &overlap))
      return i;
  }
  return -1;
}

// Frames the window manager has to frame a new window before its place is left as it is.
constexpr int kFramesToWaitForTheFrame = 120;

// Without a GPU device an accelerated renderer is OpenGL drawn on the CPU (Mesa's llvmpipe):
// loading it and its shaders costs over 100 ms at start, for nothing SDL's own software
// renderer does not draw as well in 2D. SDL_RENDER_DRIVER still picks any renderer.
bool HasGpu() {
  std::error_code error;
  for (const auto& node : std::filesystem::directory_iterator("/dev/dri", error))
    if (node.path().filename().string().starts_with("renderD")) return true;
  // NVIDIA's own driver, and the GPU of Windows' Linux subsystem.
  return std::filesystem::exists("/dev/nvidiactl", error) ||
         std::filesystem::exists("/dev/dxg", error);
}

bool IsFullscreenKey(const SDL_Keysym& key) {
  return key.sym == SDLK_F11 ||
         ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT) != 0);
}

double Seconds(Uint64 counts) {
  return static_cast<double>(counts) / static_cast<double>(SDL_GetPerformanceFrequency());
}

const std::string kNoReadout;

// Sleeping is coarse; the last stretch of a frame's wait is spun.
constexpr double kSpinSeconds = 0.0015;

}  // namespace

SdlBackend::SdlBackend(const SdlOptions& options)
    : _offscreen(options.offscreen),
      _inBrowser(options.inBrowser),
      _showFrameTime(options.showFrameTime) {
  const std::filesystem::path fontFile = FontLookup::Read(options.contentDir, options.font).Find();
  // SDL reads the driver at initialisation; without a display the dummy driver still gives
  // events and timers.
  if (_offscreen) setenv("SDL_VIDEODRIVER", "dummy", 1);
  // Controllers plugged in at start arrive as device-added events, like those plugged in later.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_GAMECONTROLLER) != 0)
    throw SdlFailure("SDL could not start");
  try {
    if (TTF_Init() != 0) throw SdlFailure("SDL_ttf could not start");
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) throw SdlFailure("SDL_image could not start");
    if (_offscreen) {
      _surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(options.size.x),
                                                static_cast<int>(options.size.y), 32,
                                                SDL_PIXELFORMAT_RGBA32);
      if (!_surface) throw SdlFailure("No offscreen surface");
      _renderer = SDL_CreateSoftwareRenderer(_surface);
    } else {
      OpenWindow(options);
    }
    if (!_renderer) throw SdlFailure("No renderer");
    _drawer = std::make_unique<SdlDrawer>(_renderer, options.contentDir, options.font);
    _input = std::make_unique<SdlInput>(_window, _renderer);
  } catch (...) {
    Release();
    throw;
  }
  const Vec2 size = ScreenSize();
  Log::Infof("SDL back end: {} {}x{}, font {}", _offscreen ? "offscreen" : "window", size.x, size.y,
             fontFile.string());
}

void SdlBackend::OpenWindow(const SdlOptions& options) {
  const WindowPlacement& placement = options.window;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  int display = 0;
  if (placement.position) {
    const int savedX = static_cast<int>(placement.position->x);
    const int savedY = static_cast<int>(placement.position->y);
    if (const int shown = DisplayShowing(savedX, savedY, static_cast<int>(placement.size.x));
        shown >= 0)
      x = savedX, y = savedY, display = shown;
  }
  // A window larger than its display's free area (a first 1280x720 window on a 1280x720 screen,
  // with a title bar and panels) would hide its bottom: it opens smaller, in proportion.
  Vec2 size = placement.size;
  if (SDL_Rect usable; SDL_GetDisplayUsableBounds(display, &usable) == 0)
    size = FitWindowSize(size, {static_cast<float>(usable.w), static_cast<float>(usable.h)},
                         {kMinimumWindowWidth, kMinimumWindowHeight});
  const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
  _windowed = placement;
  _windowed.size = size;
  _window = SDL_CreateWindow(options.title.c_str(), x, y, width, height,
                             options.inBrowser ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!_window) throw SdlFailure("No window");
  SDL_SetWindowMinimumSize(_window, kMinimumWindowWidth, kMinimumWindowHeight);
  if (!options.icon.empty()) SetIcon(options.icon);
  if (placement.fullscreen)
    ToggleFullscreen();
  else if (x != SDL_WINDOWPOS_CENTERED)
    _placeOnceFramed = SDL_Point{x, y};
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) || HasGpu())
    _renderer =
        SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  else  // else SDL would open OpenGL to find out whether to show the frames through it
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  if (!_renderer)
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
}

void SdlBackend::SetIcon(const std::filesystem::path& icon) {
  SDL_Surface* image = IMG_Load(icon.c_str());
  if (!image) {
    Log::Warningf("The window icon {} could not be read: {}", icon.string(), IMG_GetError());
    return;
  }
  SDL_SetWindowIcon(_window, image);
  SDL_FreeSurface(image);
}

void SdlBackend::ToggleFullscreen() {
  if (!_window) return;
  const bool fullscreen = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (!fullscreen) _windowed = placement();
  if (SDL_SetWindowFullscreen(_window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    Log::Warningf("Fullscreen could not be switched: {}", SDL_GetError());
}

WindowPlacement SdlBackend::placement() const {
  if (!_window) return {ScreenSize(), std::nullopt, false};
  if ((SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    WindowPlacement windowed = _windowed;
    windowed.fullscreen = true;
    return windowed;
  }
  int x = 0, y = 0, width = 0, height = 0;
  SDL_GetWindowPosition(_window, &x, &y);
  SDL_GetWindowSize(_window, &width, &height);
  return {{static_cast<float>(width), static_cast<float>(height)},
          Vec2{static_cast<float>(x), static_cast<float>(y)},
          false};
}

bool SdlBackend::HandleWindowKey(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
  const bool fullscreenKey = IsFullscreenKey(event.key.keysym);
  if (!fullscreenKey && event.key.keysym.sym != SDLK_F3) return false;
  if (event.type == SDL_KEYDOWN && !event.key.repeat) {
    if (fullscreenKey)
      ToggleFullscreen();
    else
      _showFrameTime = !_showFrameTime;
  }
  return true;
}

SdlBackend::~SdlBackend() {
  if (_window && _frameTimes.frames() > 0) Log::Info(_frameTimes.Summary());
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
  if (_lastCounter != 0 && !_inBrowser) WaitForFrameEnd();
  const Uint64 now = SDL_GetPerformanceCounter();
  const double step = _lastCounter == 0 ? kFixedStepSeconds : Seconds(now - _lastCounter);
  _lastCounter = now;
  _frameTimes.Add(step);
  return step;
}

void SdlBackend::WaitForFrameEnd() {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(_window);
  const int hertz =
      display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
          ? mode.refresh_rate
          : 60;
  const double frameEnd = 1.0 / hertz;
  for (;;) {
    const double left = frameEnd - Seconds(SDL_GetPerformanceCounter() - _lastCounter);
    if (left <= 0) return;
    if (left > kSpinSeconds) SDL_Delay(static_cast<Uint32>((left - kSpinSeconds) * 1000));
  }
}

void SdlBackend::PollEvents(Application& app, InputTracker& input) {
  app.GetSystem<RenderSystem>();  // drawing data is built even before anything drawable exists
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_WINDOWEVENT) _shown.reset();  // uncovered, resized: paint it again
    if (!HandleWindowKey(event)) _input->Handle(event, app, input);
  }
  if (_placeOnceFramed) PlaceOnceFramed();
}

// A new window is placed with its frame, not its inside, at the position asked (X11's window
// managers do so), and its inside is what is saved: each launch would open it a title bar lower.
// Once the frame's size is known the inside is moved to where it was left, with the title bar
// kept on the display.
void SdlBackend::PlaceOnceFramed() {
  int top = 0, left = 0, bottom = 0, right = 0;
  const bool framed = SDL_GetWindowBordersSize(_window, &top, &left, &bottom, &right) == 0 &&
                      (top > 0 || left > 0);
  if (!framed && ++_framesWaitedForTheFrame < kFramesToWaitForTheFrame) return;
  SDL_Point wanted = *_placeOnceFramed;
  _placeOnceFramed.reset();
  if (!framed) return;
  if (SDL_Rect usable; SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(_window)),
                                                 &usable) == 0) {
    wanted.x = std::max(wanted.x, usable.x + left);
    wanted.y = std::max(wanted.y, usable.y + top);
  }
  int x = 0, y = 0;
  SDL_GetWindowPosition(_window, &x, &y);
  if (x != wanted.x || y != wanted.y) SDL_SetWindowPosition(_window, wanted.x, wanted.y);
}

Vec2 SdlBackend::ScreenSize() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(_renderer, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlBackend::Render(Application& app) {
  const DrawList& list = app.GetSystem<RenderSystem>().drawList();
  const std::string& readout = _showFrameTime && !_offscreen ? _frameTimes.readout() : kNoReadout;
  // A window keeps showing the frame it was given while drawing it again would only keep the
  // CPU busy.
  if (_window && !_capture && _shownReadout == readout &&
      !NeedsDrawing(_shown ? &*_shown : nullptr, list,
                    Seconds(SDL_GetPerformanceCounter() - _shownAt)))
    return;
  _drawer->Draw(list);
  if (!readout.empty()) _drawer->DrawReadout(readout);
  if (_capture) {
    WriteScreenshot(*_capture);
    _capture.reset();
  }
  if (!_window) return;
  SDL_RenderPresent(_renderer);
  _shownAt = SDL_GetPerformanceCounter();
  _shown = list;
  _shownReadout = readout;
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
  const std::string failure = frame ? WritePng(*frame, file) : std::string(SDL_GetError());
  _screenshotWritten = failure.empty();
  if (_screenshotWritten)
    Log::Infof("Screenshot written to {}", file.string());
  else
    Log::Errorf("Screenshot {} could not be written: {}", file.string(), failure);
  if (frame && frame != _surface) SDL_FreeSurface(frame);
}

}  // namespace engine
