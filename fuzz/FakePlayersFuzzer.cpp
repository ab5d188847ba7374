// Jsons/fakePlayers: the placeholder rows are read, or the read throws (a file that is not a JSON
// array); a row of another shape becomes an empty row.
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/resources/ResourcePath.h"
#include "fuzz/support/FuzzSupport.h"
#include "game/leaderboard/Provider.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const vorn_fuzz::ContentOverlay content;
  engine::resources::SetContentDirectory(content.dir());
  content.Write("Jsons/fakePlayers.json", vorn_fuzz::Text(data, size));
  engine::Application app;
  std::vector<Leaderboard::Entry> rows;
  try {
    Leaderboard::Provider().CreateFakePlayers(rows);
  } catch (const std::exception&) {
  }
  return 0;
}
