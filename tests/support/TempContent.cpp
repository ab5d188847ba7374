/*
 * Points the engine's content directory at a new temporary folder and, on destruction, restores
 * the previous one and deletes the folder.
 */
#include "tests/support/TempContent.h"

#include <fstream>
#include <random>
#include <string>

#include "engine/resources/ResourcePath.h"

namespace testing_support {

TempContent::TempContent() : _previous(engine::resources::ContentDirectory()) {
  std::random_device seed;
  const auto base = std::filesystem::temp_directory_path();
  // create_directory returns false when the folder already exists, so another number is drawn
  // until the name is new.
  do {
    _dir = base / ("vorn-content-" + std::to_string(seed()));
  } while (!std::filesystem::create_directory(_dir));
  engine::resources::SetContentDirectory(_dir);
}

TempContent::~TempContent() {
  engine::resources::SetContentDirectory(_previous);
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_dir, ignored);
}

void TempContent::Write(std::string_view relative, std::string_view text) const {
  const std::filesystem::path file = _dir / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace testing_support
