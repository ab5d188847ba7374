// What the fuzz targets share: the input as text, a way to state a property that must hold (a
// broken one is a finding), temporary files, and the game's content with one file replaced.
// Every target starts with the log off the terminal (so libFuzzer's report stays readable) and
// the game's content folder as the one resources load from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace vorn_fuzz {

inline std::string Text(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Stops the run with `what` on stderr: libFuzzer keeps the input as a finding.
[[noreturn]] void Broken(std::string_view what);
inline void Require(bool holds, std::string_view what) {
  if (!holds) Broken(what);
}

// Writes `bytes` to `file`, creating its folders; a link there is replaced, never written through.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// A fresh temporary folder, removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return _path; }

 private:
  std::filesystem::path _path;
};

// The game's content folder seen through a temporary copy made of links, so a target can put
// its input at any resource path while everything else the input names still loads.
class ContentOverlay {
 public:
  ContentOverlay();
  // Puts `bytes` at `relative` ("Scenes/99.json"), never writing through to the real content.
  void Write(const std::filesystem::path& relative, std::string_view bytes) const;
  const std::filesystem::path& dir() const { return _folder.path(); }

 private:
  TempFolder _folder;
};

}  // namespace vorn_fuzz
