// The player's record and its file: loaded (or started afresh) when the game starts and written
// back when a run ends or the game leaves. Code that earns or spends reaches it through Current().
#pragma once

#include <filesystem>

#include "game/progression/PlayerStats.h"

class PlayerRecord {
 public:
  // The running game's record; null without one (the developer scenes).
  static PlayerRecord* Current() { return _current; }

  PlayerRecord() = default;
  ~PlayerRecord();
  PlayerRecord(const PlayerRecord&) = delete;
  PlayerRecord& operator=(const PlayerRecord&) = delete;

  // Reads the record from `savePath` and makes it the current one. An unreadable file is kept
  // aside for inspection and the player starts afresh.
  void Open(std::filesystem::path savePath);
  // Writes the record atomically; a failure is logged and the game goes on.
  void Save() const;
  const std::filesystem::path& savePath() const { return _savePath; }

  PlayerStats stats;

 private:
  inline static PlayerRecord* _current = nullptr;
  std::filesystem::path _savePath;
};
