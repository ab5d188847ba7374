// The game's preference store, reached from anywhere. Starts in memory, so tests need no set-up;
// the application installs the file-backed store of the data folder.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/PreferenceStore.h"

namespace engine {

class Prefs {
 public:
  static PreferenceStore& Install(std::unique_ptr<PreferenceStore> store);
  // Back to an empty in-memory store.
  static void Reset();
  static PreferenceStore& Store();

  static std::string GetString(std::string_view key, std::string_view fallback = {}) {
    return Store().GetString(key, fallback);
  }
  static int GetInt(std::string_view key, int fallback = 0) {
    return Store().GetInt(key, fallback);
  }
  static float GetFloat(std::string_view key, float fallback = 0) {
    return Store().GetFloat(key, fallback);
  }
  static nlohmann::json GetValue(std::string_view key) { return Store().GetValue(key); }
  static void SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
  }
  static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
  static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
  static bool HasKey(std::string_view key) { return Store().HasKey(key); }
  static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
  static void DeleteAll() { Store().DeleteAll(); }
  static void Save() { Store().Save(); }
  static void Flush() { Store().Flush(); }
};

}  // namespace engine
