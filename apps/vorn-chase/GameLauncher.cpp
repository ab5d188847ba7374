#include "apps/vorn-chase/GameLauncher.h"

#include <random>
#include <stdexcept>

#include "apps/vorn-chase/HeadlessRun.h"
#include "apps/vorn-chase/InputScript.h"
#include "apps/vorn-chase/QuietTerminal.h"
#include "common/util/MathUtil.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/meta/Registry.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/CurlHttp.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/FileAnalytics.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Http.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/UrlOpener.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/SceneFiles.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlHaptics.h"
#include "engine/sdl/SdlUrlOpener.h"

namespace vorn_app {
namespace {

std::filesystem::path ContentDir(const AppOptions& options) {
  if (options.contentDir) return *options.contentDir;
  if (auto fromEnvironment = engine::DataDirectory::ProcessEnvironment("VORN_CONTENT_DIR"))
    return *fromEnvironment;
  return VORN_CONTENT_DIR;
}

void OpenDataAndLog(const AppOptions& options) {
  if (options.dataDir) engine::DataDirectory::SetOverride(*options.dataDir);
  QuietTerminal::SetUpLog();
}

// The services the game reaches through the platform facades, backed by the data folder.
void InstallPlatformServices() {
  const std::filesystem::path data = engine::DataDirectory::Path();
  engine::Prefs::Install(std::make_unique<engine::PreferenceStore>(data / "prefs.json"));
  engine::Analytics::Install(std::make_unique<engine::FileAnalytics>(data / "analytics.jsonl"));
  engine::Http::Install(std::make_unique<engine::CurlHttp>());
}

void SeedRandom(const AppOptions& options) {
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
  QuietTerminal::AvoidAlsaWithoutSoundCard();
  return std::make_unique<engine::SdlBackend>(sdl);
}

int RunScreenshot(engine::Application& app, engine::SdlBackend& backend,
                  const AppOptions& options) {
  for (long long frame = 1; frame <= options.frames && !app.quitRequested(); ++frame) {
    if (frame == options.frames) backend.CaptureNextFrame(*options.screenshot);
    app.RunFrame();
  }
  app.Shutdown();
  return backend.screenshotWritten() ? 0 : kExitStartFailed;
}

}  // namespace

void LoadFirstScene(engine::Application& app, const std::filesystem::path& contentDir,
                    int firstScene) {
  engine::resources::SetContentDirectory(contentDir);
  engine::resources::InstallSceneSource(app, contentDir);
  app.scenes().LoadSceneNow(firstScene);
}

int RunGame(const AppOptions& options) {
  try {
    OpenDataAndLog(options);
    SeedRandom(options);
    InstallPlatformServices();
    const std::filesystem::path contentDir = ContentDir(options);
    const int firstScene = options.dialogHarness ? kDialogHarnessScene : 0;
    if (options.headless) {
      RunHeadless(options,
                  [&](engine::Application& app) { LoadFirstScene(app, contentDir, firstScene); });
      return 0;
    }
    auto backend = MakeSdlBackend(options, contentDir);
    engine::SdlBackend& sdl = *backend;
    engine::Application app(std::move(backend));
    app.GetSystem<engine::AudioSystem>().SetBackend(
        engine::SdlAudio::OpenOrHeadless({contentDir, options.screenshot.has_value()}));
    if (!options.screenshot) {
      engine::Haptics::Install(std::make_unique<engine::SdlHaptics>());
      engine::UrlOpener::Install(std::make_unique<engine::SdlUrlOpener>());
    }
    LoadFirstScene(app, contentDir, firstScene);
    if (options.screenshot) return RunScreenshot(app, sdl, options);
    app.Run(options.frames);
    return 0;
  } catch (const ScriptError& error) {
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
