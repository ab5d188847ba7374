// A content folder written by a test into a fresh temporary directory; Load and LoadAll read
// from it while the fixture lives.
#pragma once

#include <filesystem>
#include <string_view>

namespace testing_support {

class TempContent {
 public:
  TempContent();
  ~TempContent();
  TempContent(const TempContent&) = delete;
  TempContent& operator=(const TempContent&) = delete;

  // Writes `text` to `relative` ("Prefabs/Coin.json"), creating its folders.
  void Write(std::string_view relative, std::string_view text) const;
  const std::filesystem::path& dir() const { return _dir; }

 private:
  std::filesystem::path _dir;
  std::filesystem::path _previous;
};

}  // namespace testing_support
