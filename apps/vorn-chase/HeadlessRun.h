// A headless run of the real scenes at the fixed 1/60 s step, with input from a script or from
// the autoplay bot, and an optional JSON-lines trace of the run.
#pragma once

#include <filesystem>
#include <functional>

#include "apps/vorn-chase/AppOptions.h"
#include "engine/core/Application.h"

namespace vorn_app {

// Runs options.frames frames (or until the game quits) after `loadFirstScene`, then the quit
// step. Throws ScriptError for a malformed script, std::runtime_error for an unwritable trace.
void RunHeadless(const AppOptions& options,
                 const std::function<void(engine::Application&)>& loadFirstScene);

}  // namespace vorn_app
