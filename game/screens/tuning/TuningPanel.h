// The live tuning inspector, a developer tool: F12 shows the Settings asset over the running game
// through the in-house inspector views. Every valid edit applies to the game at once; "Сохранить"
// writes the values as XML into the data folder, and the next developer start loads them again.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace com::veltorn::common::ui::serialization {
class SaveProcessorView;
}

class TuningPanel : public engine::Component {
 public:
  static constexpr const char* kFileName = "Tuning.xml";
  static constexpr const char* kToggleKey = "f12";

  // Creates the inspector on an object that survives scene loads, after loading the tuning
  // saved in `dataFolder` (if any) into the Settings asset.
  static TuningPanel& Install(const std::filesystem::path& dataFolder);
  // Loads a saved tuning file into the Settings asset; false when there is none. Throws with the
  // serializer's message for a file that does not load.
  static bool LoadSaved(const std::filesystem::path& dataFolder);

  void OnUpdate() override;
  bool IsOpen() const { return static_cast<bool>(_screen); }
  void Open();
  void Close();
  void SaveTuning();

 private:
  void ApplyEdits();
  void ShowStatus(const std::string& text);

  std::filesystem::path _dataFolder;
  engine::Ref<engine::GameObject> _screen;
  com::veltorn::common::ui::serialization::SaveProcessorView* _view = nullptr;
  engine::Ref<engine::Text> _status;
  std::string _applied;  // the stored form of the values the game runs with
};
