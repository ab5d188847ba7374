/*
 * Turns the parsed options into one of three runs: headless, offscreen screenshot or window.
 * RunGame sets up the data folder, log, seed and platform services first, then finds the content
 * folder, builds the application and hands control to the loop that fits. The content directory
 * and the scene source are set before the first scene loads, and the developer tools come after
 * it. Exceptions from these steps end in RunGame, which logs them and picks the exit code.
 */
#include "apps/vorn-chase/GameLauncher.h"

#include <random>
#include <stdexcept>

#include "apps/vorn-chase/HeadlessRun.h"
#include "apps/vorn-chase/InputScript.h"
#include "apps/vorn-chase/QuietTerminal.h"
#include "apps/vorn-chase/ScriptedBackend.h"
#include "apps/vorn-chase/TraceWriter.h"
#include "apps/vorn-chase/WindowPrefs.h"
#include "common/util/MathUtil.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/meta/Registry.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/FileAnalytics.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Http.h"
#include "engine/platform/PlatformHttp.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/UrlOpener.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/SceneFiles.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlHaptics.h"
#include "engine/sdl/SdlUrlOpener.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"
#include "game/screens/tuning/TuningPanel.h"

namespace vorn_app {
namespace {

// An installed game keeps its content beside its own folder; one run from the build tree reads
// the source tree's.
std::filesystem::path InstalledContentDir() {
  // Both filesystem calls report through this code instead of throwing, so a system without /proc
  // gives an empty path and ContentDir goes on to its next choice.
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const std::filesystem::path content = executable.parent_path() / VORN_INSTALLED_CONTENT;
  // A Scenes folder is what marks the place as game content; a folder without one counts as not
  // installed.
  return std::filesystem::is_directory(content / "Scenes", error) ? content.lexically_normal()
                                                                  : std::filesystem::path{};
}

// Real time a quitting game waits for answers on their way; what is still unanswered then stays
// pending and is sent after the next start.
constexpr std::chrono::seconds kHttpGraceAtQuit{2};

// The first source that answers wins: the option, then the environment variable, then the
// installed folder, then the path compiled in.
std::filesystem::path ContentDir(const AppOptions& options) {
  if (options.contentDir) return *options.contentDir;
  if (auto fromEnvironment = engine::DataDirectory::ProcessEnvironment("VORN_CONTENT_DIR"))
    return *fromEnvironment;
  if (std::filesystem::path installed = InstalledContentDir(); !installed.empty()) return installed;
  return VORN_CONTENT_DIR;
}

void OpenDataAndLog(const AppOptions& options) {
  // The override has to come before SetUpLog, which opens the log file in the folder that
  // DataDirectory::Path gives.
  if (options.dataDir) engine::DataDirectory::SetOverride(*options.dataDir);
  QuietTerminal::SetUpLog();
}

// The services the game reaches through the platform facades, backed by the data folder.
void InstallPlatformServices() {
  const std::filesystem::path data = engine::DataDirectory::Path();
  // Leftovers go before this run opens its own stores in the same folder, so a file that this run
  // is still writing cannot be taken for a stale one.
  if (const int removed = engine::AtomicFile::RemoveStaleTemporaries(data); removed > 0)
    engine::Log::Infof("Removed {} temporary files left by interrupted writes", removed);
  engine::Prefs::Install(std::make_unique<engine::PreferenceStore>(data / "prefs.json"));
  engine::Analytics::Install(std::make_unique<engine::FileAnalytics>(data / "analytics.jsonl"));
  engine::Http::Install(engine::MakePlatformHttp());
}

void SeedRandom(const AppOptions& options) {
  // One number feeds both generators, so the single logged value describes the draws of both, even
  // when random_device picked it here.
  const unsigned long long seed = options.seed ? *options.seed : std::random_device{}();
  engine::Random::Seed(seed);
  com::veltorn::common::util::MathUtil::Seed(seed);
  engine::Log::Infof("Random seed {}", seed);
}

std::unique_ptr<engine::SdlBackend> MakeSdlBackend(const AppOptions& options,
                                                   const std::filesystem::path& contentDir) {
  engine::SdlOptions sdl;
  sdl.offscreen = options.screenshot.has_value();
  sdl.contentDir = contentDir;
  sdl.window = WindowPrefs::Read();
  sdl.showFrameTime = options.showFrameTime;
  sdl.icon = contentDir / "Sprites" / "Icon" / "VornChase.svg";
  // This may set an environment variable that SDL reads when it starts its audio, so it comes
  // before the backend is built.
  QuietTerminal::AvoidAlsaWithoutSoundCard();
  return std::make_unique<engine::SdlBackend>(sdl);
}

// Frames count from 1 here, and the capture is asked for just before the last one runs: with 60
// frames, before frame 60. If the game quits earlier, no capture is asked for. The exit code
// follows the backend's word on whether a picture was written.
int RunScreenshot(engine::Application& app, engine::SdlBackend& backend,
                  const AppOptions& options) {
  for (long long frame = 1; frame <= options.frames && !app.quitRequested(); ++frame) {
    if (frame == options.frames) backend.CaptureNextFrame(*options.screenshot);
    app.RunFrame();
  }
  app.Shutdown();
  return backend.screenshotWritten() ? 0 : kExitStartFailed;
}

// Until the window is closed, or for the frames asked.
void RunWindow(engine::Application& app, const AppOptions& options) {
  std::optional<TraceWriter> trace;
  if (options.trace) trace.emplace(*options.trace, options.traceEvery);
  // A negative frame count means no limit, so only a quit ends the loop; 0 runs no frame at all.
  for (long long frame = 0; !app.quitRequested() && (options.frames < 0 || frame < options.frames);
       ++frame) {
    app.RunFrame();
    if (trace) trace->AfterFrame(app);
  }
  // The last entry is taken before the quit step, unlike in the headless run, where Finish is
  // called from inside Shutdown.
  if (trace) trace->Finish(app);
  app.Shutdown();
}

}  // namespace

// The order matters: SeedRandom logs the seed, so the log must be open by then, and the services
// keep their files in the data folder the options chose.
void StartServices(const AppOptions& options) {
  OpenDataAndLog(options);
  SeedRandom(options);
  InstallPlatformServices();
}

void LoadFirstScene(engine::Application& app, const std::filesystem::path& contentDir,
                    int firstScene) {
  app.SetHttpGraceAtQuit(kHttpGraceAtQuit);
  engine::resources::SetContentDirectory(contentDir);
  engine::resources::InstallSceneSource(app, contentDir);
  app.scenes().LoadSceneNow(firstScene);
}

void InstallDeveloperTools(const AppOptions& options) {
  // The settings are a game asset, so RunGame calls this only after LoadFirstScene has set the
  // content directory. With the dev option the settings are not asked at all.
  if (options.dev || !GameResources::GetSettings().IsCheatsDisabled)
    TuningPanel::Install(engine::DataDirectory::Path());
}

int RunGame(const AppOptions& options) {
  try {
    StartServices(options);
    const std::filesystem::path contentDir = ContentDir(options);
    engine::Log::Infof("Content from {}", contentDir.string());
    const int firstScene = options.dialogHarness ? kDialogHarnessScene : 0;
    if (options.headless) {
      // RunHeadless builds the application itself and queues the script and the bot on it before
      // any scene loads, so the loading is handed over as a callback.
      RunHeadless(options, [&](engine::Application& app) {
        LoadFirstScene(app, contentDir, firstScene);
        InstallDeveloperTools(options);
      });
      return 0;
    }
    // Read the whole script first: a broken one stops the run before anything starts.
    const std::vector<ScriptEvent> script =
        options.script ? ReadInputScript(*options.script) : std::vector<ScriptEvent>{};
    auto backend = MakeSdlBackend(options, contentDir);
    // Ownership moves on into ScriptedBackend and then into the application. This reference stays
    // for the screenshot and the window placement, and holds only while the application lives.
    engine::SdlBackend& sdl = *backend;
    engine::Application app(std::make_unique<ScriptedBackend>(std::move(backend), script));
    // A screenshot keeps the headless mixer: nothing is heard, so no sound device is opened and
    // no clip is decoded, and its playheads already run on the frames' fixed steps.
    if (!options.screenshot) {
      app.GetSystem<engine::AudioSystem>().SetBackend(
          engine::SdlAudio::OpenOrHeadless({contentDir}));
      engine::Haptics::Install(std::make_unique<engine::SdlHaptics>());
      engine::UrlOpener::Install(std::make_unique<engine::SdlUrlOpener>());
    }
    LoadFirstScene(app, contentDir, firstScene);
    InstallDeveloperTools(options);
    if (options.screenshot) return RunScreenshot(app, sdl, options);
    RunWindow(app, options);
    WindowPrefs::Write(sdl.placement());
    // Flushed last, after the shutdown and the placement, so that preferences set by either are
    // included.
    engine::Prefs::Flush();
    return 0;
  } catch (const ScriptError& error) {
    // The specific handlers must stay above the one for std::exception: ScriptError derives from
    // it through std::runtime_error and would otherwise end with kExitStartFailed.
    engine::Log::Error(error.what());
    return kExitLoadError;
  } catch (const engine::meta::LoadError& error) {
    engine::Log::Error(error.what());
    return kExitLoadError;
  } catch (const std::exception& error) {
    engine::Log::Errorf("The game could not start: {}", error.what());
    return kExitStartFailed;
  }
}

}  // namespace vorn_app
