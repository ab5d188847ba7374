/*
 * Creates a uniquely named temporary folder, makes it the data folder, and undoes both on
 * destruction.
 */
#include "tests/support/TempDataDirectory.h"

#include <cstdlib>
#include <string>

#include "engine/platform/DataDirectory.h"

namespace testing_support {

TempDataDirectory::TempDataDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vorn-data-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs a writable string.
  _path = mkdtemp(pattern.data());
  engine::DataDirectory::SetOverride(_path);
}

TempDataDirectory::~TempDataDirectory() {
  engine::DataDirectory::SetOverride({});
  // With an error code remove_all reports a failed deletion without throwing from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace testing_support
