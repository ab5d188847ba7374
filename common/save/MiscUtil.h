// Saving an object's state to an XML file and loading it back, loading configuration files,
// copying marked members between objects, and two small helpers. The caller names the folder
// and the file; a loaded document never names a file to open, and creates only registered types.
#pragma once

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "common/save/SaveProcessorXml.h"
#include "engine/core/Math.h"

namespace com::veltorn::common::save {

struct MiscUtil {
  // "{folder}/{fileName}".
  static std::filesystem::path StatePath(const std::string& saveFolderPath, const std::string& fileName);

  // Writes `obj` as XML, creating the folder; the write replaces the old file atomically.
  template <typename T>
  static void SaveState(const T& obj, const std::string& saveFolderPath, const std::string& fileName,
                        bool savableOnly) {
    SaveStateValue(ValueOf(const_cast<T&>(obj)), saveFolderPath, fileName, savableOnly);
  }
  static bool StateIsSaved(const std::string& saveFolderPath, const std::string& fileName);
  // False, and `obj` untouched, when the file is missing or empty.
  template <typename T>
  static bool TryLoadSavedState(T& obj, const std::string& saveFolderPath, const std::string& fileName,
                                bool savableOnly) {
    auto text = ReadState(saveFolderPath, fileName);
    if (!text) return false;
    SaveProcessorXml processor(*text, SaveLoadParams{false, savableOnly});
    processor.LoadObject(obj);
    return true;
  }
  // A new object, or nullptr when the file is missing or empty.
  template <typename T>
  static std::shared_ptr<T> TryLoadSavedState(const std::string& saveFolderPath,
                                              const std::string& fileName, bool savableOnly) {
    auto text = ReadState(saveFolderPath, fileName);
    if (!text) return nullptr;
    SaveProcessorXml processor(*text, SaveLoadParams{false, savableOnly});
    return processor.LoadObject<T>();
  }
  // Removes the state file only; the folder and anything else in it stay.
  static void DeleteSavedState(const std::string& saveFolderPath, const std::string& fileName);

  // A missing file throws std::runtime_error; an empty one gives nullptr.
  template <typename T>
  static std::shared_ptr<T> LoadConfig(const std::string& configPath, bool skipSavables) {
    const std::string text = ReadConfig(configPath);
    if (text.empty()) return nullptr;
    SaveProcessorXml processor(text, SaveLoadParams{skipSavables, false});
    return processor.LoadObject<T>();
  }
  template <typename T>
  static T* LoadConfig(T& destinationObj, const std::string& configPath, bool skipSavables) {
    const std::string text = ReadConfig(configPath);
    if (text.empty()) return nullptr;
    SaveProcessorXml processor(text, SaveLoadParams{skipSavables, false});
    return &processor.LoadObject(destinationObj);
  }

  // Copies the marked members of `source` into `destination` without XML; returns destination.
  template <typename T, typename U>
  static U& MapObject(const T& source, U& destination, bool skipSavable, bool savablesOnly,
                      bool debug = false) {
    (void)debug;
    MapValue(ValueOf(const_cast<T&>(source)), ValueOf(destination), skipSavable, savablesOnly);
    return destination;
  }
  static void MapValue(const Value& source, const Value& destination, bool skipSavable,
                       bool savablesOnly);

  static engine::Color SetAlpha(engine::Color color, float a) {
    color.a = a;
    return color;
  }
  template <typename Random>
  static float NextFloat(Random& random, float min, float max) {
    return static_cast<float>(min + (max - min) * std::generate_canonical<double, 53>(random));
  }

 private:
  static void SaveStateValue(const Value& obj, const std::string& saveFolderPath,
                             const std::string& fileName, bool savableOnly);
  static std::optional<std::string> ReadState(const std::string& saveFolderPath,
                                              const std::string& fileName);
  static std::string ReadConfig(const std::string& configPath);
};

}  // namespace com::veltorn::common::save
