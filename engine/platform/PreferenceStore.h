// One key-value preference store: strings, ints and floats under text keys. A file-backed store
// writes each change through to its JSON file at once, or, while writes are coalesced (a run is
// on), at most once a second from the frame loop; in-memory ones keep values for the process.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore {
 public:
  // Nothing is stored anywhere but in this object.
  PreferenceStore() = default;
  // Loads `file` when it exists. A file that is not a JSON object of strings and numbers is
  // logged, kept aside as `<file>.corrupt` and the store starts empty.
  explicit PreferenceStore(std::filesystem::path file);

  // A getter returns its default when the key is absent or holds a value of another type.
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  // The value as stored, of whatever type; null when the key is absent.
  nlohmann::json GetValue(std::string_view key) const;

  // A setter replaces any value under the key, whatever its type.
  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes the values again; retries a write that failed earlier.
  void Save();

  // Real seconds a coalesced change may wait in memory before FlushIfDue writes it.
  static constexpr double kCoalescedWriteSeconds = 1;
  // While on, changes stay in memory until FlushIfDue or Flush writes them, so a score that grows
  // every frame costs one file write a second, the first a second after it was turned on.
  // Turning it off writes what is still unsaved.
  void SetCoalescing(bool coalescing);
  bool Coalescing() const { return _coalescing; }
  // Once a frame, with real seconds since start: writes the unsaved changes when the last write
  // is at least kCoalescedWriteSeconds old.
  void FlushIfDue(double nowSeconds);
  // Writes the unsaved changes now (pause, focus loss, the run's end, quit, a record that must
  // survive a kill). When it returns, the values are on disk.
  void Flush();
  bool HasUnsavedChanges() const { return _unsaved; }
  // Runs `changes` and writes the store once when they are done, whether or not writes are
  // coalesced: a kill leaves all of them on disk or none. Calls may nest; the outermost writes.
  void WriteTogether(const std::function<void()>& changes);

  const std::optional<std::filesystem::path>& File() const { return _file; }

 private:
  const nlohmann::json* Find(std::string_view key) const;
  void Store(std::string_view key, nlohmann::json value);
  void Load();
  void Changed();
  void Write();

  nlohmann::json _values = nlohmann::json::object();
  std::optional<std::filesystem::path> _file;
  bool _coalescing = false;
  bool _holdingWrites = false;
  bool _unsaved = false;
  bool _lastWriteFailed = false;
  // Real seconds of the latest frame seen by FlushIfDue, and of the latest write or the start of
  // coalescing, whichever came last.
  double _nowSeconds = 0;
  std::optional<double> _lastWriteSeconds;
};

}  // namespace engine
