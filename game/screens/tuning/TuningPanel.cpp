/*
 * Lets a developer change the game's Settings while it runs and keep the result in a file. Install
 * loads a saved file, then creates the component that listens for the toggle key. While the screen
 * is open, OnUpdate polls the view every frame, and ApplyEdits copies what it reads into the
 * shared record when it differs from the last applied form. SaveTuning writes that shared record,
 * not the contents of the view.
 */
#include "game/screens/tuning/TuningPanel.h"

#include "common/save/MiscUtil.h"
#include "common/ui/ComplexMemberUiView.h"
#include "common/ui/SaveProcessorView.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"

namespace {

using com::veltorn::common::save::MiscUtil;
using com::veltorn::common::save::SaveProcessorXml;
using com::veltorn::common::ui::serialization::SaveProcessorView;

constexpr const char* kScreen = "Prefabs/MemberViews/TuningPanel";

// Serves as the equality test for Settings: two records count as the same when they serialize to
// the same text.
std::string StoredForm(const Settings& settings) {
  SaveProcessorXml processor(std::nullopt);
  processor.SaveObject(settings);
  return processor.ToText();
}

}  // namespace

bool TuningPanel::LoadSaved(const std::filesystem::path& dataFolder) {
  // Into a fresh record: loading appends to lists, and the asset's lists are already full.
  auto saved = MiscUtil::TryLoadSavedState<Settings>(dataFolder.string(), kFileName, false);
  if (!saved) return false;
  // Reached only after the whole file has loaded, so a load that throws leaves the current
  // settings untouched.
  GameResources::GetSettings() = *saved;
  engine::Log::Infof("Tuning loaded from {}", (dataFolder / kFileName).string());
  return true;
}

// A file that fails to load costs only a warning; the inspector is still created and the game runs
// with the settings it had.
TuningPanel& TuningPanel::Install(const std::filesystem::path& dataFolder) {
  try {
    LoadSaved(dataFolder);
  } catch (const std::exception& error) {
    engine::Log::Warningf("The saved tuning {} was not loaded: {}", (dataFolder / kFileName).string(),
                          error.what());
  }
  engine::GameObject& object = engine::CreateObject("TuningPanel");
  object.MarkPersistent();
  auto& inspector = object.AddComponent<TuningPanel>();
  inspector._dataFolder = dataFolder;
  return inspector;
}

void TuningPanel::OnUpdate() {
  if (engine::Input::GetKeyDown(kToggleKey)) {
    if (IsOpen()) Close();
    else Open();
  }
  // Asked again after the toggle: a screen closed in this frame is no longer read, one just opened
  // is read at once.
  if (IsOpen()) ApplyEdits();
}

// Expects the panel to be closed, as _screen holds a single instance. The status text and both
// buttons are looked up by path, and one that is not found is skipped.
void TuningPanel::Open() {
  auto screen = engine::resources::Load<engine::ObjectTemplate>(kScreen);
  engine::GameObject& object = engine::Instantiate(screen->root(), &transform());
  _screen = &object;
  _view = object.GetComponentInChildren<SaveProcessorView>(true);
  if (engine::Transform* status = object.transform().Find("Panel/Status"))
    _status = status->gameObject().GetComponent<engine::Text>();
  if (engine::Transform* save = object.transform().Find("Panel/SaveTuning"))
    if (auto* button = save->gameObject().GetComponent<engine::Button>())
      button->onClick.AddListener([this] { SaveTuning(); });
  if (engine::Transform* close = object.transform().Find("Panel/CloseInspector"))
    if (auto* button = close->gameObject().GetComponent<engine::Button>())
      button->onClick.AddListener([this] { Close(); });
  Settings& settings = GameResources::GetSettings();
  // The baseline must be taken before the first ApplyEdits, or untouched values would be compared
  // with an outdated form and count as an edit.
  _applied = StoredForm(settings);
  if (_view) {
    _view->Show(settings);
    // The record's own foldout starts open: its members are what the inspector is for.
    if (auto* root = dynamic_cast<com::veltorn::common::ui::serialization::ComplexMemberUiView*>(_view->Root()))
      root->FoldoutState().SetState(true);
  }
  engine::Log::Info("Tuning inspector opened");
}

void TuningPanel::Close() {
  if (_screen) engine::Destroy(*_screen);
  _screen = nullptr;
  // A plain pointer into the destroyed screen, so it has to be cleared by hand; ApplyEdits stops
  // on null. Edits already applied stay in the game, saved or not.
  _view = nullptr;
  engine::Log::Info("Tuning inspector closed");
}

void TuningPanel::ApplyEdits() {
  if (!_view) return;
  Settings edited;  // fresh: loading appends to lists
  try {
    _view->ReadInto(edited);
  } catch (const std::exception&) {
    return;  // a value being typed that does not convert yet; the game keeps the last good one
  }
  std::string stored = StoredForm(edited);
  // Most frames end here. Changing a 5 to 50 makes the texts differ once: the record is assigned,
  // _applied catches up, and the next frame stops at this line.
  if (stored == _applied) return;
  GameResources::GetSettings() = edited;
  _applied = std::move(stored);
  ShowStatus("Применено");
  engine::Log::Info("Tuning applied");
}

void TuningPanel::SaveTuning() {
  try {
    // Uses the folder given to Install and the file name LoadSaved reads. A failure is reported
    // but not passed on, and the applied values stay in force.
    MiscUtil::SaveState(GameResources::GetSettings(), _dataFolder.string(), kFileName, false);
    ShowStatus("Сохранено: " + (_dataFolder / kFileName).string());
    engine::Log::Infof("Tuning saved to {}", (_dataFolder / kFileName).string());
  } catch (const std::exception& error) {
    ShowStatus("Не сохранено");
    engine::Log::Warningf("The tuning was not saved: {}", error.what());
  }
}

void TuningPanel::ShowStatus(const std::string& text) {
  if (_status) _status->text = text;
}

VORN_TYPE(TuningPanel) { t.Base<engine::Component>(); }
