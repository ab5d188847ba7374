// The desktop back end: a window (or an offscreen RGBA surface drawn by SDL's software renderer,
// for screenshots without a display), real time from the performance counter, input through
// SdlInput (the mouse and key mapping is documented there) and drawing through SdlDrawer.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Backend.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/FrameTimeMeter.h"

namespace engine {

class SdlDrawer;
class SdlInput;

// Where the window sits on the desktop, in window units: kept between sessions.
struct WindowPlacement {
  Vec2 size{1280, 720};
  std::optional<Vec2> position;  // none: centred
  bool fullscreen = false;       // borderless, over the whole display
};

struct SdlOptions {
  // Offscreen runs use the dummy video driver and a fixed 1/60 s step, so that a screenshot of
  // frame N is the same every run.
  bool offscreen = false;
  Vec2 size{1280, 720};  // the offscreen surface, pixels
  WindowPlacement window;
  std::string title = "Vorn Chase";
  std::filesystem::path icon;        // an image SDL_image reads (SVG or PNG); none: SDL's own
  std::filesystem::path contentDir;  // content/resources: sprites and the font lookup
  std::string font = "DejaVuSans";   // lookup file Fonts/<font>.json
  bool showFrameTime = false;        // the frame-time meter at the top left (F3 toggles it)
  // In a web page the browser's animation frame paces the frames and the page scales the canvas:
  // no waiting for the frame's end and a canvas of the window's size, not resizable.
  bool inBrowser = false;
};

class SdlBackend : public Backend {
 public:
  // Below this the menus' text no longer fits, window units.
  static constexpr int kMinimumWindowWidth = 640;
  static constexpr int kMinimumWindowHeight = 360;

  // Throws meta::LoadError for a malformed font lookup, std::runtime_error when SDL, the window
  // or the font cannot be had.
  explicit SdlBackend(const SdlOptions& options);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  double NextRealStep() override;
  void PollEvents(Application& app, InputTracker& input) override;
  Vec2 ScreenSize() const override;
  void Render(Application& app) override;

  // F11 and Alt+Enter call it: borderless fullscreen on the window's display, or back.
  void ToggleFullscreen();
  // The window's placement as the player left it: its windowed size and position, and whether
  // it is fullscreen. The offscreen surface reports its size.
  WindowPlacement placement() const;

  // Writes the next drawn frame to a PNG file; the outcome is in screenshotWritten().
  void CaptureNextFrame(std::filesystem::path file);
  bool screenshotWritten() const { return _screenshotWritten; }

 private:
  void Release();
  void OpenWindow(const SdlOptions& options);
  void SetIcon(const std::filesystem::path& icon);
  // The window-manager keys: true when the event is one and was handled here.
  bool HandleWindowKey(const SDL_Event& event);
  // Waits out the rest of the display's frame when the renderer returned early (no vsync, as
  // under a software renderer), so the menus do not spin a core.
  void WaitForFrameEnd();
  void WriteScreenshot(const std::filesystem::path& file);
  void PlaceOnceFramed();

  bool _offscreen;
  bool _inBrowser;
  SDL_Window* _window = nullptr;
  SDL_Surface* _surface = nullptr;  // offscreen target
  SDL_Renderer* _renderer = nullptr;
  std::unique_ptr<SdlDrawer> _drawer;
  std::unique_ptr<SdlInput> _input;
  Uint64 _lastCounter = 0;
  WindowPlacement _windowed;  // the windowed placement while fullscreen
  FrameTimeMeter _frameTimes;
  bool _showFrameTime = false;
  // The last frame the window shows, with its readout; none when it must be painted again.
  std::optional<DrawList> _shown;
  std::string _shownReadout;
  Uint64 _shownAt = 0;  // performance counter when it was presented
  std::optional<std::filesystem::path> _capture;
  bool _screenshotWritten = false;
  // The saved inside position of a window the window manager has not framed yet.
  std::optional<SDL_Point> _placeOnceFramed;
  int _framesWaitedForTheFrame = 0;
};

}  // namespace engine
