#include "apps/vorn-chase/TraceWriter.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "apps/vorn-chase/TraceEntry.h"

namespace vorn_app {

namespace {

// The trace shows the player's run and its log: readable by its owner only, also when the file
// was there before.
const std::filesystem::path& OwnerOnly(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd >= 0) {
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) ::fchmod(fd, 0600);
    ::close(fd);
  }
  return file;
}

}  // namespace

TraceWriter::TraceWriter(const std::filesystem::path& file, long long everyFrames)
    : _out(OwnerOnly(file), std::ios::binary | std::ios::trunc), _file(file), _every(everyFrames) {
  if (!_out) throw std::runtime_error(fmt::format("cannot write the trace to {}", file.string()));
}

void TraceWriter::AfterFrame(engine::Application& app, bool lastFrame) {
  if (!lastFrame && app.time().frameCount % _every == 0) Write(app);
}

void TraceWriter::Finish(engine::Application& app) {
  if (_lastWritten != app.time().frameCount) Write(app);
  _out.flush();
  // A failed stream stays failed, so this one check also catches an earlier write that went wrong.
  if (!_out) throw std::runtime_error(fmt::format("cannot write the trace to {}", _file.string()));
}

void TraceWriter::Write(engine::Application& app) {
  // Flushed entry by entry, so a window test reads the run as it goes.
  _out << TraceEntry(app, _log.Take()).dump() << std::endl;
  _lastWritten = app.time().frameCount;
}

}  // namespace vorn_app
