#include "apps/vorn-chase/HeadlessRun.h"

#include <memory>
#include <optional>

#include "apps/vorn-chase/AutoplayBot.h"
#include "apps/vorn-chase/InputScript.h"
#include "apps/vorn-chase/TraceWriter.h"
#include "engine/headless/HeadlessBackend.h"

namespace vorn_app {

void RunHeadless(const AppOptions& options,
                 const std::function<void(engine::Application&)>& loadFirstScene) {
  // Read the whole script first: a broken one stops the run before anything starts.
  const std::vector<ScriptEvent> script =
      options.script ? ReadInputScript(*options.script) : std::vector<ScriptEvent>{};
  auto backend = std::make_unique<engine::HeadlessBackend>();
  engine::HeadlessBackend& headless = *backend;
  engine::Application app(std::move(backend));
  ScheduleInputScript(headless, script);
  AutoplayBot bot(options.autoplay.value_or(BotSkill::Full()), options.seed.value_or(1));
  if (options.autoplay) bot.Attach(headless);
  std::optional<TraceWriter> trace;
  if (options.trace) trace.emplace(*options.trace, options.traceEvery);

  loadFirstScene(app);
  for (long long frame = 0; frame < options.frames && !app.quitRequested(); ++frame) {
    app.RunFrame();
    if (trace) trace->AfterFrame(app, frame + 1 == options.frames || app.quitRequested());
  }
  // The last entry shows the record as the quit books and saves it.
  app.Shutdown([&] {
    if (trace) trace->Finish(app);
  });
}

}  // namespace vorn_app
