/*
 * Replaces and reads whole files through POSIX calls and the standard library. Write takes a
 * TemporaryFile through creation, writing, flush and rename in that order, then syncs the folder
 * and runs the hook. The process id in a temporary's name lets RemoveStaleTemporaries tell
 * leftovers of dead processes from writes still under way. KeepAside shares the hook but only
 * renames.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>

namespace engine::AtomicFile {
namespace fs = std::filesystem;
namespace {

// A temporary is named "<target>.tmp-<pid>-<n>".
constexpr std::string_view kTemporaryMark = ".tmp-";

// The writer's process id of a temporary's name, or nothing when the name is not one.
std::optional<pid_t> WriterOf(const std::string& name) {
  // The last mark counts, so a target whose own name contains the mark still parses. For
  // "save.tmp-412-3" the rest is "412-3", the dash is at 3 and the result is 412.
  const size_t mark = name.rfind(kTemporaryMark);
  if (mark == std::string::npos || mark == 0) return std::nullopt;
  const std::string_view rest = std::string_view(name).substr(mark + kTemporaryMark.size());
  const size_t dash = rest.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size()) return std::nullopt;
  const auto digits = [](std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
  };
  // At most nine digits are accepted for the process id, so the number stays below 2^31 and stol
  // cannot overflow.
  if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1)) || dash > 9)
    return std::nullopt;
  return static_cast<pid_t>(std::stol(std::string(rest.substr(0, dash))));
}

bool IsRunning(pid_t pid) {
  // Signal 0 delivers nothing and only checks the process. A failure other than ESRCH, such as
  // EPERM for another user's process, still means that it exists.
  return pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH;
}

[[noreturn]] void Fail(const std::string& what, const fs::path& path, int error) {
  throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

// Closes the descriptor and removes the temporary unless the write got as far as the rename.
class TemporaryFile {
 public:
  explicit TemporaryFile(const fs::path& target) : _path(UniqueNameBeside(target)) {
    // The player's files are the player's: readable by their owner only.
    _fd = ::open(_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (_fd < 0) Fail("cannot create temporary file", _path, errno);
  }
  ~TemporaryFile() {
    if (_fd >= 0) ::close(_fd);
    if (!_renamed) ::unlink(_path.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  void WriteAll(std::string_view contents) {
    // One write may take only part of the bytes, so the loop drops what was taken and goes on with
    // the rest. A call interrupted by a signal is repeated.
    while (!contents.empty()) {
      ssize_t written = ::write(_fd, contents.data(), contents.size());
      if (written < 0 && errno == EINTR) continue;
      if (written < 0) Fail("cannot write temporary file", _path, errno);
      contents.remove_prefix(static_cast<size_t>(written));
    }
  }

  void Sync() {
    if (::fsync(_fd) != 0) Fail("cannot flush temporary file", _path, errno);
    // The descriptor is given up before close, so that the destructor does not close the same
    // number again when close fails and Fail throws.
    int fd = std::exchange(_fd, -1);
    if (::close(fd) != 0) Fail("cannot close temporary file", _path, errno);
  }

  void RenameOver(const fs::path& target) {
    if (::rename(_path.c_str(), target.c_str()) != 0) Fail("cannot replace file", target, errno);
    _renamed = true;
  }

 private:
  // The process id separates processes and the counter separates writes within one, on any thread.
  // Staying in the target's folder matters because rename cannot cross file systems.
  static fs::path UniqueNameBeside(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    fs::path name = target;
    name += std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" +
            std::to_string(counter++);
    return name;
  }

  fs::path _path;
  int _fd = -1;
  bool _renamed = false;
};

// Makes the rename itself survive a power cut; a folder that cannot be synced is not an error.
void SyncFolderOf(const fs::path& path) {
  fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::function<void(const fs::path&)>& AfterChange() {
  static std::function<void(const fs::path&)> hook;
  return hook;
}

void Changed(const fs::path& path) {
  if (AfterChange()) AfterChange()(path);
}

}  // namespace

void SetAfterChange(std::function<void(const fs::path&)> hook) { AfterChange() = std::move(hook); }

// The flush must come before the rename, or a power cut could leave the target's name on contents
// that never reached the disk. An exception in any step up to the rename skips the hook.
void Write(const fs::path& path, std::string_view contents) {
  TemporaryFile temporary(path);
  temporary.WriteAll(contents);
  temporary.Sync();
  temporary.RenameOver(path);
  SyncFolderOf(path);
  Changed(path);
}

std::optional<std::string> Read(const fs::path& path) {
  std::error_code error;
  fs::file_status status = fs::status(path, error);
  // Tested before the error code, because a missing file may set that too and must give nothing
  // instead of throwing.
  if (status.type() == fs::file_type::not_found) return std::nullopt;
  if (error) Fail("cannot read file", path, error.value());
  // Opening a directory as a stream can succeed on some platforms, so it is refused by type.
  if (status.type() == fs::file_type::directory) Fail("cannot read file", path, EISDIR);
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("cannot open file", path, errno ? errno : EACCES);
  std::ostringstream contents;
  // An empty file inserts nothing, which sets the fail bit on contents and not on in, so it reads
  // as an empty string.
  contents << in.rdbuf();
  if (in.bad()) Fail("cannot read file", path, EIO);
  return std::move(contents).str();
}

int RemoveStaleTemporaries(const fs::path& folder) {
  int removed = 0;
  std::error_code error;
  // A folder that cannot be opened gives an end iterator, hence a count of 0.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::optional<pid_t> writer = WriterOf(entry.path().filename().string());
    if (!writer || IsRunning(*writer) || !entry.is_regular_file(error)) continue;
    if (fs::remove(entry.path(), error)) ++removed;
  }
  return removed;
}

fs::path UnusedNameBeside(const fs::path& path, std::string_view kind) {
  std::error_code error;
  fs::path plain = path;
  plain += "." + std::string(kind);
  // symlink_status does not follow links, so a dangling link also counts as a taken name.
  if (!fs::exists(fs::symlink_status(plain, error))) return plain;
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  for (int copy = 1;; ++copy) {
    fs::path name = path;
    name += "." + std::string(stamp) + (copy > 1 ? "-" + std::to_string(copy) : "") + "." +
            std::string(kind);
    if (!fs::exists(fs::symlink_status(name, error))) return name;
  }
}

fs::path KeepAside(const fs::path& path) {
  const fs::path aside = UnusedNameBeside(path, "corrupt");
  if (::rename(path.c_str(), aside.c_str()) != 0) Fail("cannot keep file aside", path, errno);
  Changed(aside);
  return aside;
}

}  // namespace engine::AtomicFile
