/*
 * Wraps a back end and adds scripted input: each poll takes the inner back end's events first,
 * then those of the script's schedule.
 */
#include "apps/vorn-chase/ScriptedBackend.h"

namespace vorn_app {

ScriptedBackend::ScriptedBackend(std::unique_ptr<engine::Backend> inner,
                                 const std::vector<ScriptEvent>& script)
    : _inner(std::move(inner)) {
  ScheduleInputScript(_schedule, script);
}

void ScriptedBackend::PollEvents(engine::Application& app, engine::InputTracker& input) {
  _inner->PollEvents(app, input);
  _schedule.PollEvents(app, input);
}

}  // namespace vorn_app
