/*
 * Ties the player's record to its save file. Open makes the record current and fills stats from
 * the file or with a new record, BookRun changes stats in memory only, and Save writes them to the
 * path that Open stored. File errors are logged instead of being passed on to the caller.
 */
#include "game/progression/PlayerRecord.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "game/base/Settings.h"
#include "game/progression/PlayerStatsSave.h"

namespace {

constexpr int kMaxStars = 1000;

}  // namespace

PlayerRecord::~PlayerRecord() {
  // Another record may have been opened since, and its pointer must survive this one's end.
  if (_current == this) _current = nullptr;
}

void PlayerRecord::Open(std::filesystem::path savePath) {
  _savePath = std::move(savePath);
  _current = this;
  try {
    if (const std::optional<std::string> bytes = engine::AtomicFile::Read(_savePath)) {
      bool adjusted = false;
      stats = PlayerStatsSave::Decode(*bytes, &adjusted);
      // The original bytes are copied now because the next Save overwrites the file they came
      // from.
      if (adjusted) KeepCopyBeforeUpdate(*bytes);
      return;
    }
  } catch (const std::exception& e) {
    const auto aside = engine::AtomicFile::KeepAside(_savePath);
    engine::Log::Errorf("Could not read the save file {}: {}. It is kept as {}; a new record is started.",
                        _savePath.string(), e.what(), aside.string());
  }
  // Reached when there is no file as well as when reading it failed.
  stats = PlayerStats(true);
}

// The record as the older content had it, beside the save, in case the update is rolled back.
void PlayerRecord::KeepCopyBeforeUpdate(const std::string& bytes) const {
  const auto copy = engine::AtomicFile::UnusedNameBeside(_savePath, "before-update");
  // An exception leaving here would land in Open's handler, which would replace the stats just
  // decoded with a new record.
  try {
    engine::AtomicFile::Write(copy, bytes);
    engine::Log::Warningf("The save was made for other content; it is kept as it was in {}",
                          copy.string());
  } catch (const std::exception& e) {
    engine::Log::Errorf("Could not keep the save as it was in {}: {}", copy.string(), e.what());
  }
}

void PlayerRecord::BookRun(const Settings& settings) {
  const int score = stats.CurrentScore();
  // Only the difference between the two totals is earned: if the old total is worth 3 stars and
  // the new one 5, the run adds 2.
  const int overallStarsBefore = settings.GetOverallScoreStars(stats.OverallResult());
  const int overallStarsAfter = settings.GetOverallScoreStars(stats.OverallResult() + score);
  stats.SetStars(std::clamp(stats.Stars() + overallStarsAfter - overallStarsBefore, 0, kMaxStars));
  stats.SetOverallResult(stats.OverallResult() + score);

  // The old best is needed for the star difference, so it is replaced last. A run that equals the
  // best earns nothing here.
  if (score > stats.BestResult()) {
    const int bestStars =
        settings.GetBestScoreStars(score) - settings.GetBestScoreStars(stats.BestResult());
    stats.SetStars(stats.Stars() + bestStars);
    stats.SetBestResult(score);
  }
}

void PlayerRecord::Save() const {
  try {
    engine::AtomicFile::Write(_savePath, PlayerStatsSave::Encode(stats));
  } catch (const std::exception& e) {
    engine::Log::Errorf("Could not write the save file {}: {}", _savePath.string(), e.what());
  }
}
