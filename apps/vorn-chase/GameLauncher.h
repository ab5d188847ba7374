// Starts the game as the options ask: the data folder and log, the random seed, the content, then
// a headless run, an offscreen screenshot run or the window. Returns the process exit code.
#pragma once

#include <filesystem>

#include "apps/vorn-chase/AppOptions.h"
#include "engine/core/Application.h"

namespace vorn_app {

// Exit codes besides 0: the game could not start (no display, no font, no data folder).
constexpr int kExitStartFailed = 1;
// A scene, asset or lookup file is malformed; the message names the file and the field.
constexpr int kExitLoadError = 2;

int RunGame(const AppOptions& options);

// What every run starts with: the data folder and the log, the random seed, and the services
// behind the platform facades (preferences, analytics, HTTP).
void StartServices(const AppOptions& options);

// A developer scene: the dialog view and its keyboard harness (space starts a dialog).
constexpr int kDialogHarnessScene = 9;

// Opens scene 0 of the content folder (the game manager's scene, which goes on to the game), or
// another scene of it. The application's quit then waits briefly for HTTP answers on their way.
void LoadFirstScene(engine::Application& app, const std::filesystem::path& contentDir,
                    int firstScene = 0);

// The live tuning inspector, with --dev or when the Settings asset enables cheats.
void InstallDeveloperTools(const AppOptions& options);

}  // namespace vorn_app
