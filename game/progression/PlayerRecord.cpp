#include "game/progression/PlayerRecord.h"

#include <exception>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "game/progression/PlayerStatsSave.h"

PlayerRecord::~PlayerRecord() {
  if (_current == this) _current = nullptr;
}

void PlayerRecord::Open(std::filesystem::path savePath) {
  _savePath = std::move(savePath);
  _current = this;
  try {
    if (const std::optional<std::string> bytes = engine::AtomicFile::Read(_savePath)) {
      stats = PlayerStatsSave::Decode(*bytes);
      return;
    }
  } catch (const std::exception& e) {
    const auto aside = engine::AtomicFile::KeepAside(_savePath);
    engine::Log::Errorf("Could not read the save file {}: {}. It is kept as {}; a new record is started.",
                        _savePath.string(), e.what(), aside.string());
  }
  stats = PlayerStats(true);
}

void PlayerRecord::Save() const {
  try {
    engine::AtomicFile::Write(_savePath, PlayerStatsSave::Encode(stats));
  } catch (const std::exception& e) {
    engine::Log::Errorf("Could not write the save file {}: {}", _savePath.string(), e.what());
  }
}
