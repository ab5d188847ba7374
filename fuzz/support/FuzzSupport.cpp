/*
 * Prepares the process for the fuzz targets and gives them files to work on. The initializer runs
 * before the first input, and a broken property ends in an abort that libFuzzer reports.
 * ContentOverlay fills a TempFolder with links to the content, and WriteFile then swaps one link
 * for a real file.
 */
#include "fuzz/support/FuzzSupport.h"

#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "engine/resources/ResourcePath.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);  // creates the console logger
  // The logger is looked up by name, so it has to exist before it can be silenced.
  if (auto console = spdlog::get("vorn")) console->set_level(spdlog::level::off);
  engine::resources::SetContentDirectory(VORN_CONTENT_DIR);
  return 0;
}

namespace vorn_fuzz {

namespace fs = std::filesystem;

void Broken(std::string_view what) {
  std::fprintf(stderr, "fuzz property broken: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  fs::remove(file);  // a link to a real file goes, the real file stays
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TempFolder::TempFolder() {
  std::random_device seed;
  // create_directory returns false when the name is already taken, so another number is drawn
  // until the folder is new.
  do {
    _path = fs::temp_directory_path() / ("vorn-fuzz-" + std::to_string(seed()));
  } while (!fs::create_directory(_path));
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

ContentOverlay::ContentOverlay() {
  const fs::path content = VORN_CONTENT_DIR;
  // The iterator yields a folder before its contents, so a link's parent already exists.
  for (const auto& entry : fs::recursive_directory_iterator(content)) {
    const fs::path here = dir() / fs::relative(entry.path(), content);
    if (entry.is_directory()) {
      fs::create_directory(here);
    } else {
      fs::create_symlink(entry.path(), here);
    }
  }
}

void ContentOverlay::Write(const fs::path& relative, std::string_view bytes) const {
  WriteFile(dir() / relative, bytes);
}

}  // namespace vorn_fuzz
