// A temporary folder that the game takes for its data folder while the object lives.
#pragma once

#include <filesystem>

namespace testing_support {

class TempDataDirectory {
 public:
  TempDataDirectory();
  ~TempDataDirectory();
  TempDataDirectory(const TempDataDirectory&) = delete;
  TempDataDirectory& operator=(const TempDataDirectory&) = delete;
  const std::filesystem::path& path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace testing_support
