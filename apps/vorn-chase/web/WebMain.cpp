// The game in a web page: the same start as the desktop window, then the browser's animation
// frame runs the frames. The page (page/) mounts the data folder from IndexedDB and writes the
// leaderboard settings before main runs.
#include <emscripten.h>
#include <fmt/format.h>

#include <memory>
#include <optional>
#include <vector>

#include "apps/vorn-chase/GameLauncher.h"
#include "apps/vorn-chase/InputScript.h"
#include "apps/vorn-chase/web/ConsoleTrace.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/web/BrowserStorage.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlHaptics.h"
#include "engine/sdl/SdlUrlOpener.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/Selectable.h"

namespace {

// Where the page's packed files appear in the browser's file system.
const std::filesystem::path kContentDir = "/content";

struct WebGame {
  std::unique_ptr<engine::Application> app;
  std::optional<vorn_app::ConsoleTrace> trace;
};

WebGame* game = nullptr;  // lives as long as the page

// The N of ?trace=N in the page's address; 0 when there is none.
EM_JS(int, TraceEveryFromPage, (), {
  const every = parseInt(new URLSearchParams(location.search).get('trace'), 10);
  return every > 0 ? every : 0;
});

EM_JS(void, ShowStartFailure, (const char* message), {
  Module.vornStartFailed(UTF8ToString(message));
});

void RunFrame() {
  game->app->RunFrame();
  if (game->trace) game->trace->AfterFrame(*game->app);
}

// Whether a tap at the element's centre now reaches it: it is the topmost element there (or holds
// it), and a button or other control takes taps (a screen coming in may not yet).
bool TakesTapNow(const engine::RectTransform& element) {
  const std::vector<engine::Graphic*> under = engine::RaycastUI(element.screenRect().center());
  if (under.empty()) return false;
  const engine::Transform& hit = under.front()->gameObject().transform();
  const engine::Transform& mine = element.gameObject().transform();
  if (&hit != &mine && !hit.IsChildOf(mine)) return false;
  const auto* control = element.GetComponent<engine::Selectable>();
  return !control || control->IsInteractable();
}

}  // namespace

// For the page's window.vorn.rect: the UI element's rectangle as "x y w h screenW screenH" in
// canvas pixels, origin bottom left, while a tap on it would reach it; empty otherwise.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vorn_ui_rect(const char* name) {
  static std::string answer;
  answer.clear();
  if (!game || !name) return answer.c_str();
  engine::RectTransform* element = vorn_app::FindUIElement(*game->app, name);
  if (element && TakesTapNow(*element)) {
    const engine::Rect rect = element->screenRect();
    const engine::Vec2 screen = game->app->backend().ScreenSize();
    answer = fmt::format("{} {} {} {} {} {}", rect.x, rect.y, rect.width, rect.height, screen.x,
                         screen.y);
  }
  return answer.c_str();
}

int main() {
  const vorn_app::AppOptions options;  // a page has no command line
  try {
    vorn_app::StartServices(options);
    engine::BrowserStorage::StoreAfterEveryWrite();
    engine::SdlOptions sdl;
    sdl.inBrowser = true;
    sdl.contentDir = kContentDir;
    auto backend = std::make_unique<engine::SdlBackend>(sdl);
    game = new WebGame{std::make_unique<engine::Application>(std::move(backend)), std::nullopt};
    // Browsers start sound only after a tap or a key; SDL resumes it then.
    game->app->GetSystem<engine::AudioSystem>().SetBackend(
        engine::SdlAudio::OpenOrHeadless({kContentDir}));
    engine::Haptics::Install(std::make_unique<engine::SdlHaptics>());
    engine::UrlOpener::Install(std::make_unique<engine::SdlUrlOpener>());
    vorn_app::LoadFirstScene(*game->app, kContentDir);
    vorn_app::InstallDeveloperTools(options);
    if (const int every = TraceEveryFromPage(); every > 0) game->trace.emplace(every);
  } catch (const std::exception& error) {
    engine::Log::Errorf("The game could not start: {}", error.what());
    ShowStartFailure(error.what());
    return vorn_app::kExitStartFailed;
  }
  emscripten_set_main_loop(RunFrame, 0, false);
  return 0;
}
