#include "apps/vorn-chase/web/ConsoleTrace.h"

#include <cstdio>

#include "apps/vorn-chase/TraceEntry.h"

namespace vorn_app {

void ConsoleTrace::AfterFrame(engine::Application& app) {
  if (app.time().frameCount % _every != 0) return;
  // The runtime sends each line of stdout to console.log.
  std::printf("trace %s\n", TraceEntry(app, _log.Take()).dump().c_str());
  std::fflush(stdout);
}

}  // namespace vorn_app
