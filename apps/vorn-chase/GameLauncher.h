// Starts the game as the options ask: the data folder and log, the random seed, the content, then
// a headless run, an offscreen screenshot run or the window. Returns the process exit code.
#pragma once

#include "apps/vorn-chase/AppOptions.h"

namespace vorn_app {

// Exit codes besides 0: the game could not start (no display, no font, no data folder).
constexpr int kExitStartFailed = 1;
// A scene, asset or lookup file is malformed; the message names the file and the field.
constexpr int kExitLoadError = 2;

int RunGame(const AppOptions& options);

}  // namespace vorn_app
