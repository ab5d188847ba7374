#include "apps/vorn-chase/QuietTerminal.h"

#include <SDL.h>
#include <stdlib.h>

#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "game/leaderboard/LeaderboardConfig.h"
#include "game/leaderboard/LogMask.h"

namespace vorn_app::QuietTerminal {
namespace {

engine::LogLevel FromSdl(SDL_LogPriority priority) {
  if (priority >= SDL_LOG_PRIORITY_ERROR) return engine::LogLevel::Error;
  if (priority == SDL_LOG_PRIORITY_WARN) return engine::LogLevel::Warning;
  return engine::LogLevel::Info;
}

void WriteSdlLine(void* /*userdata*/, int /*category*/, SDL_LogPriority priority,
                  const char* message) {
  engine::Log::Write(FromSdl(priority), std::string("SDL: ") + message);
}

// ALSA lists its cards here; without the file or with "no soundcards" there is none.
bool HasAlsaCard() {
  std::ifstream cards("/proc/asound/cards");
  std::string first;
  if (!cards || !std::getline(cards, first)) return false;
  return first.find("no soundcards") == std::string::npos;
}

}  // namespace

void SetUpLog() {
  engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
  engine::Log::OpenFile(engine::DataDirectory::Path());
  engine::Log::SetMask(LogMask(LeaderboardConfig::Current().apiAuthorization));
  SDL_LogSetOutputFunction(WriteSdlLine, nullptr);
}

void AvoidAlsaWithoutSoundCard() {
  if (HasAlsaCard()) return;
  // The last argument keeps a value the user set.
  setenv("SDL_AUDIODRIVER", "pipewire,pulseaudio", 0);
}

}  // namespace vorn_app::QuietTerminal
