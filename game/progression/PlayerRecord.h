// The player's record and its file: loaded (or started afresh) when the game starts, a finished
// run booked into it, and written back when a run ends or the game leaves. Code that earns or
// spends reaches it through Current().
#pragma once

#include <filesystem>
#include <string>

#include "game/progression/PlayerStats.h"

class Settings;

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
  // Adds the run's score to the overall result and, when it beats the best, makes it the best;
  // the stars of the milestones passed on the way are earned. Does not write the record.
  void BookRun(const Settings& settings);
  // Writes the record atomically; a failure is logged and the game goes on.
  void Save() const;
  const std::filesystem::path& savePath() const { return _savePath; }

  PlayerStats stats;

 private:
  // Called when a load fitted the record to other content.
  void KeepCopyBeforeUpdate(const std::string& bytes) const;
  inline static PlayerRecord* _current = nullptr;
  std::filesystem::path _savePath;
};
