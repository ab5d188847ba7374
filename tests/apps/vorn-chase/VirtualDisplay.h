// An X server of the test's own (Xvfb, on a display number no other test holds) with a window
// manager (openbox: fullscreen and focus work as on a desktop), real X input through xdotool and
// screenshots of the whole screen through ImageMagick's import.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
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

// A display number held by this test process alone. Xvfb's own choice (-displayfd with no number)
// races: two servers started at once can both report the same display, and a test then drives
// another test's window. Every test process claims its number with a lock on a shared file, which
// goes when the process does, and skips numbers an X server outside the tests uses.
class DisplayClaim {
 public:
  static constexpr int kFirst = 100, kLast = 999;

  // Claims the first free number after `after`; false when none is left.
  bool Next(int after) {
    Release();
    for (int number = std::max(after + 1, kFirst); number <= kLast; ++number) {
      const std::string n = std::to_string(number);
      if (std::filesystem::exists("/tmp/.X11-unix/X" + n) ||
          std::filesystem::exists("/tmp/.X" + n + "-lock"))
        continue;
      const std::string lock = "/tmp/vorn-test-display-" + n + ".lock";
      const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
      if (fd < 0) continue;
      if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        _fd = fd;
        _number = number;
        return true;
      }
      ::close(fd);
    }
    return false;
  }
  int number() const { return _number; }

  DisplayClaim() = default;
  ~DisplayClaim() { Release(); }
  DisplayClaim(const DisplayClaim&) = delete;
  DisplayClaim& operator=(const DisplayClaim&) = delete;

 private:
  void Release() {
    if (_fd >= 0) ::close(_fd);
    _fd = -1;
  }
  int _fd = -1;
  int _number = -1;
};

class VirtualDisplay {
 public:
  VirtualDisplay(const std::filesystem::path& folder, int width, int height) : _folder(folder) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // A number another server took between the check and the start makes this one exit: the
    // next number is tried.
    while (_name.empty() && _claim.Next(_claim.number()) &&
           std::chrono::steady_clock::now() < deadline) {
      const std::string number = std::to_string(_claim.number());
      const auto out = folder / ("xvfb-" + number + ".out");
      _server = std::make_unique<ChildProcess>(
          "/usr/bin/Xvfb",
          std::vector<std::string>{":" + number, "-displayfd", "1", "-screen", "0",
                                   std::to_string(width) + "x" + std::to_string(height) + "x24",
                                   "-nolisten", "tcp"},
          ChildProcess::Environment{}, out, folder / ("xvfb-" + number + ".err"));
      // Xvfb writes its display's number once it accepts clients.
      while (_server->Running() && std::chrono::steady_clock::now() < deadline) {
        std::ifstream written(out);
        if (std::string line; std::getline(written, line) && line == number) {
          _name = ":" + number;
          break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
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
  DisplayClaim _claim;  // released after the server has stopped
  std::unique_ptr<ChildProcess> _server;
  std::string _name;
  std::unique_ptr<ChildProcess> _windowManager;  // stopped before the server
};

}  // namespace vorn_test
