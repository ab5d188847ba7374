// An X server of the test's own (Xvfb, on a display number it picks itself) with a window manager
// (openbox: fullscreen and focus work as on a desktop), real X input through xdotool and
// screenshots of the whole screen through ImageMagick's import.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ChildProcess.h"

namespace vorn_test {

struct Screenshot {
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> pixels{nullptr, SDL_FreeSurface};

  // The smallest rectangle holding every pixel that is not black (the bare root window is).
  SDL_Rect Painted() const {
    SDL_Rect box{0, 0, 0, 0};
    if (!pixels) return box;
    int left = pixels->w, top = pixels->h, right = -1, bottom = -1;
    for (int y = 0; y < pixels->h; ++y)
      for (int x = 0; x < pixels->w; ++x)
        if (!IsBlack(x, y)) {
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
    if (right >= left) box = {left, top, right - left + 1, bottom - top + 1};
    return box;
  }
  // Share of the pixels of `area` that differ between two shots of the same size.
  double DifferenceFrom(const Screenshot& other, const SDL_Rect& area) const {
    long differing = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
      for (int x = area.x; x < area.x + area.w; ++x)
        if (Pixel(x, y) != other.Pixel(x, y)) ++differing;
    return static_cast<double>(differing) / std::max(1, area.w * area.h);
  }
  Uint32 Pixel(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch;
    return reinterpret_cast<const Uint32*>(row)[x] & 0x00ffffffu;
  }
  bool IsBlack(int x, int y) const { return Pixel(x, y) == 0; }
};

class VirtualDisplay {
 public:
  VirtualDisplay(const std::filesystem::path& folder, int width, int height)
      : _folder(folder),
        _server("/usr/bin/Xvfb",
                {"-displayfd", "1", "-screen", "0",
                 std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"},
                {}, folder / "xvfb.out", folder / "xvfb.err") {
    // Xvfb writes the display it took once it accepts clients.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (_name.empty() && std::chrono::steady_clock::now() < deadline) {
      std::ifstream out(folder / "xvfb.out");
      if (std::string number; std::getline(out, number) && !number.empty()) _name = ":" + number;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (_name.empty()) return;
    _windowManager = std::make_unique<ChildProcess>("/usr/bin/openbox", std::vector<std::string>{},
                                                    ChildProcess::Environment{{"DISPLAY", _name}},
                                                    folder / "openbox.out", folder / "openbox.out");
    // The desktop's number is there once the manager runs.
    bool managed = false;
    while (!managed && std::chrono::steady_clock::now() < deadline) {
      managed = Run("xdotool get_desktop");
      if (!managed) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!managed) _name.clear();
  }

  // ":N", or empty when the server or its window manager did not start.
  const std::string& name() const { return _name; }

  // Runs an X client on this display; true when it exited with 0. Its output goes to `out`.
  bool Run(const std::string& command, const std::string& out = "/dev/null") const {
    const std::string line = "DISPLAY=" + _name + " " + command + " >" + out + " 2>>" +
                             (_folder / "x-clients.err").string();
    return std::system(line.c_str()) == 0;
  }
  std::string Output(const std::string& command) const {
    const std::filesystem::path file = _folder / "x-client.out";
    if (!Run(command, file.string())) return "";
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
  }

  // The whole screen, kept as `<name>.png` in the test's folder.
  Screenshot Shoot(const std::string& name) const {
    const std::filesystem::path file = _folder / (name + ".png");
    Screenshot shot;
    if (!Run("import -window root " + file.string())) return shot;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return shot;
    shot.pixels.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_XRGB8888, 0));
    SDL_FreeSurface(loaded);
    return shot;
  }

 private:
  std::filesystem::path _folder;
  ChildProcess _server;
  std::string _name;
  std::unique_ptr<ChildProcess> _windowManager;  // stopped before the server
};

}  // namespace vorn_test
