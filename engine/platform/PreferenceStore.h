// One key-value preference store: strings, ints and floats under text keys. File-backed stores
// write every change through to their JSON file at once; in-memory ones keep values for the
// process.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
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

  // A setter replaces any value under the key, whatever its type.
  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes the values again; retries a write that failed earlier.
  void Save();

  const std::optional<std::filesystem::path>& File() const { return _file; }

 private:
  const nlohmann::json* Find(std::string_view key) const;
  void Store(std::string_view key, nlohmann::json value);
  void Load();
  void WriteThrough();

  nlohmann::json _values = nlohmann::json::object();
  std::optional<std::filesystem::path> _file;
};

}  // namespace engine
