/*
 * Drives TraceEntry from the frame loop: AfterFrame picks the frames, Finish adds the last one,
 * and both go through Write, which takes the captured log lines and remembers the frame it wrote.
 */
#include "apps/vorn-chase/TraceWriter.h"

#include <fmt/format.h>

#include <stdexcept>

#include "apps/vorn-chase/TraceEntry.h"

namespace vorn_app {

TraceWriter::TraceWriter(const std::filesystem::path& file, long long everyFrames)
    : _out(file, std::ios::binary | std::ios::trunc), _file(file), _every(everyFrames) {
  if (!_out) throw std::runtime_error(fmt::format("cannot write the trace to {}", file.string()));
}

void TraceWriter::AfterFrame(engine::Application& app) {
  if (app.time().frameCount % _every == 0) Write(app);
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
