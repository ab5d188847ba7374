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

namespace engine {

class SdlDrawer;
class SdlInput;

struct SdlOptions {
  // Offscreen runs use the dummy video driver and a fixed 1/60 s step, so that a screenshot of
  // frame N is the same every run.
  bool offscreen = false;
  Vec2 size{1280, 720};  // window or surface, pixels
  std::string title = "Vorn Chase";
  std::filesystem::path contentDir;  // content/resources: sprites and the font lookup
  std::string font = "DejaVuSans";   // lookup file Fonts/<font>.json
};

class SdlBackend : public Backend {
 public:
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

  // Writes the next drawn frame to a PNG file; the outcome is in screenshotWritten().
  void CaptureNextFrame(std::filesystem::path file);
  bool screenshotWritten() const { return _screenshotWritten; }

 private:
  void Release();
  void WriteScreenshot(const std::filesystem::path& file);

  bool _offscreen;
  SDL_Window* _window = nullptr;
  SDL_Surface* _surface = nullptr;  // offscreen target
  SDL_Renderer* _renderer = nullptr;
  std::unique_ptr<SdlDrawer> _drawer;
  std::unique_ptr<SdlInput> _input;
  Uint64 _lastCounter = 0;
  std::optional<std::filesystem::path> _capture;
  bool _screenshotWritten = false;
};

}  // namespace engine
