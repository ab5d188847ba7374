/*
 * Runs the dialog as a loop between this controller and its view: ShowDialog hands the view a
 * phrase, the view reports the chosen answer, and AnswerSelectionHandler scores it and either asks
 * for the next phrase or ends the dialog. The end is announced through OnDialogComplete, to which
 * the controller itself listens in order to resume the run. The phrase table is static and has to
 * be loaded before a dialog is shown; the load check and OnCreate both see to that, and whichever
 * comes second finds it built.
 */
#include "game/minigames/dialog/DialogMinigame.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "engine/resources/LoadChecks.h"
#include "engine/resources/Resources.h"
#include "game/base/GameResources.h"
#include "game/base/LocationType.h"
#include "game/base/Settings.h"
#include "game/progression/PlayerRecord.h"
#include "game/run/track/PatternsSpawner.h"
#include "game/base/ScreenSwitcher.h"

namespace DialogMinigame {
namespace {

// The phrase table is read and checked when the scene holding the controller loads, so broken
// dialog content stops the game at start rather than minutes later at the first dialog.
[[maybe_unused]] const bool kPhrasesChecked =
    engine::resources::AddLoadCheck<DialogMinigame>([](DialogMinigame& controller) {
      // Loading comes first because the fit check returns at once when there is no table.
      DialogMinigame::LoadPhrasesCollection();
      try {
        controller.CheckPhrasesFitScene();
      } catch (const engine::meta::LoadError&) {
        // The table outlives the scene, so without the reset a later load would find the refused
        // one and keep it.
        DialogMinigame::PhrasesCollection.reset();  // read for a scene that refused it
        throw;
      }
    });

std::string PhraseField(int location, size_t phraseIndex) {
  return std::string(DialogMinigame::kPhrasesFile) + ": group " + std::to_string(location) +
         ", phrases[" + std::to_string(phraseIndex) + "]";
}

}  // namespace

void DialogMinigame::LoadPhrasesCollection() {
  if (PhrasesCollection) return;
  const auto text = engine::resources::Load<engine::TextAsset>(kPhrasesPath);
  // The assignment happens only after parsing and building have succeeded; if either throws, the
  // table stays empty and the next call tries again.
  PhrasesCollection =
      BuildPhrasesCollection(locationsPhrasesCollection::Parse(text->text, kPhrasesFile));
}

// With two shared phrases and three in group 1, stage 1 draws from five: its own at indices 0 to
// 2, the shared ones at 3 and 4. The phrase objects are shared, but each collection counts its own
// draws, so a shared phrase used in stage 1 can still come up in stage 2.
DialogMinigame::PhraseMap DialogMinigame::BuildPhrasesCollection(
    const locationsPhrasesCollection& read) {
  PhraseMap built;
  for (size_t i = 0; i < read.locationsPhrases.size(); ++i) {
    const phrasesCollection& group = read.locationsPhrases[i];
    if (built.contains(group.location)) continue;  // a later duplicate is ignored
    // Group 0 must already be built, because its phrases are appended as soon as a later group is
    // read.
    if (group.location != 0 && !built.contains(0))
      throw engine::meta::LoadError(std::string(kPhrasesFile) + ": locationsPhrases[" +
                                    std::to_string(i) +
                                    "].location: the shared group 0 must come first");
    auto collection = std::make_shared<CollectionOfPhrases>(group);
    if (group.location != 0) collection->AddPhrases(built.at(0)->GetAllPhrases());
    // An empty group 0 is let through here, as it does no harm when each stage has phrases of its
    // own; the loop after the reading settles that case.
    if (group.location != 0 && collection->GetAllPhrases().empty())
      throw engine::meta::LoadError(std::string(kPhrasesFile) + ": locationsPhrases[" +
                                    std::to_string(i) + "].phrases: group " +
                                    std::to_string(group.location) +
                                    " has no phrase, and the shared group 0 has none either");
    built.emplace(group.location, std::move(collection));
  }
  if (!built.contains(0))
    throw engine::meta::LoadError(std::string(kPhrasesFile) +
                                  ": locationsPhrases: the shared group 0 is missing");
  // A stage without a group of its own draws from the shared one.
  for (int stage = 1; stage <= kLocationCount; ++stage)
    if (!built.contains(stage) && built.at(0)->GetAllPhrases().empty())
      throw engine::meta::LoadError(std::string(kPhrasesFile) +
                                    ": locationsPhrases: the shared group 0 has no phrase, and "
                                    "stage " + std::to_string(stage) + " has no group of its own");
  return built;
}

void DialogMinigame::CheckPhrasesFitScene() const {
  if (!PhrasesCollection) return;
  const DialogMinigameWidget* view = View();
  for (const auto& [location, collection] : *PhrasesCollection) {
    const auto& phrases = collection->GetAllPhrases();
    for (size_t p = 0; p < phrases.size(); ++p) {
      const auto& answers = phrases[p]->Answers;
      // Without a view the button count is skipped, but the reward categories are still checked.
      if (view && answers.size() > view->answersWidgets.size())
        throw engine::meta::LoadError(
            PhraseField(location, p) + ".answers: " + std::to_string(answers.size()) +
            " answers, but the dialog view has " + std::to_string(view->answersWidgets.size()) +
            " answer buttons");
      for (size_t a = 0; a < answers.size(); ++a) {
        const std::string& category = answers[a]->RewardCategory();
        const bool known = std::ranges::any_of(
            rewards, [&category](const ScoreBracket& row) { return row.Id == category; });
        // Such an answer is worth 0; said once, as the shared phrases sit in every group.
        static std::set<std::string> warned;
        // The insert succeeds only the first time a category is seen, and the set is static, so a
        // repeated check in the same process does not log it again.
        if (!known && warned.insert(category).second)
          engine::Log::Warningf("{}.answers[{}].reward: \"{}\" is not a category of the rewards "
                                "table; its answers are worth 0",
                                PhraseField(location, p), a, category);
      }
    }
  }
}

// Also serves the load check, which may run while `widget` is still unset.
DialogMinigameWidget* DialogMinigame::View() const {
  if (widget) return widget.Get();
  return engine::FindObjectOfType<DialogMinigameWidget>(true);
}

void DialogMinigame::OnCreate() {
  LoadPhrasesCollection();
  if (!widget) widget = View();
}

// The view keeps a copy of this, so changes to the fields after OnStart reach it only through
// another Initialize.
DialogMinigameConfig DialogMinigame::MakeConfig() const {
  DialogMinigameConfig config;
  config.calloutColor = calloutColor;
  config.textColor = textColor;
  config.timerColor = timerColor;
  config.npcSpeechTime = npcSpeechTime;
  config.npcSpeechFadeTime = npcSpeechFadeTime;
  config.playerAnswerTime = playerAnswerTime;
  config.playerAnswerFadeTime = playerAnswerFadeTime;
  config.playerAnswerSpeechTime = playerAnswerSpeechTime;
  config.playerAnswerSpeechFadeTime = playerAnswerSpeechFadeTime;
  return config;
}

void DialogMinigame::OnStart() {
  if (!vorn) vorn = VornController::Instance();
  if (!widget) return;
  // Remembers where the token was issued, so OnDestroy removes it from the same view even if
  // `widget` has been pointed elsewhere since.
  _listenedWidget = widget;
  _answerListener = widget->OnAnswerSelected.Add(
      [this](std::shared_ptr<Answer> answer) { AnswerSelectionHandler(answer); });
  widget->Initialize(MakeConfig());
}

void DialogMinigame::OnEnable() {
  // Added and removed with the component's enabled state: while it is disabled, a finished dialog
  // does not resume the run, and enabling it again does not add a second listener.
  _resumeListener = OnDialogComplete.Add([this] { ResumeRun(); });
}

void DialogMinigame::OnDisable() {
  OnDialogComplete.Remove(_resumeListener);
}

void DialogMinigame::OnDestroy() {
  if (_listenedWidget) _listenedWidget->OnAnswerSelected.Remove(_answerListener);
}

void DialogMinigame::ShowRandomDialogForStage(int stage) {
  if (!GameResources::GetSettings().IsDialogMinigameActive) {
    // With dialogs switched off, completion is reported at once, so listeners go on as if a dialog
    // had been played.
    OnDialogComplete.Invoke();
    return;
  }
  const PhraseMap& phrases = *PhrasesCollection;
  const auto found = phrases.find(stage);
  // Group 0 is the fallback for a stage without its own group; BuildPhrasesCollection guarantees
  // that it exists.
  ShowDialog(found != phrases.end() ? found->second : phrases.at(0));
}

void DialogMinigame::ShowDialog(std::shared_ptr<CollectionOfPhrases> collection) {
  // Kept for the whole dialog, as AnswerSelectionHandler draws the following phrases from it.
  selectedCollection = std::move(collection);
  isActive = true;
  answersCount = 0;
  widget->ShowNpcPhrase(selectedCollection->GetRandomPhrase());
  if (enemy) enemy->ChangeLine(1);
  if (vorn) vorn->StandInMiddle();
}

// The first matching row wins, as in AnswerSelectionHandler, so the score in the view's popup
// agrees with the score added later. An unknown category gives 0.
int DialogMinigame::GetReward(const std::string& key) const {
  const auto row =
      std::ranges::find_if(rewards, [&key](const ScoreBracket& each) { return each.Id == key; });
  return row != rewards.end() ? row->Score : 0;
}

// An answer of unknown category adds no score and raises no OnAnswerSelected, but it still counts
// as an exchange, so the dialog cannot get stuck on it.
void DialogMinigame::AnswerSelectionHandler(const std::shared_ptr<Answer>& answer) {
  const auto row = std::ranges::find_if(
      rewards, [&answer](const ScoreBracket& each) { return each.Id == answer->RewardCategory(); });
  if (row != rewards.end()) {
    OnAnswerSelected.Invoke(row->Score);
    // The developer scene runs dialogs without a player record.
    if (PlayerRecord* record = PlayerRecord::Current())
      record->stats.AddScore(row->Score);
  }
  ++answersCount;
  // Checked after the count goes up: with maximumAnswers 2 the first answer brings another phrase
  // (1 < 2) and the second ends the dialog. Even with 0, one exchange is played.
  if (answersCount < maximumAnswers) {
    widget->ShowNpcPhrase(selectedCollection->GetRandomPhrase());
    return;
  }
  // Cleared before the event, so listeners already see the dialog as over.
  isActive = false;
  OnDialogComplete.Invoke();
}

void DialogMinigame::ResumeRun() {
  // Looked up rather than made: the developer scene runs dialogs without the chase.
  if (auto* spawner = engine::FindObjectOfType<PatternsSpawner>()) spawner->StartSpawning();
  if (auto* screens = engine::FindObjectOfType<ScreenSwitcher>()) screens->ShowGameplay();
  // The flags are set before the hero's own ResumeRun, so he starts moving with input and distance
  // counting already on.
  if (VornController* hero = VornController::Instance()) {
    hero->CanDistanceProgressIncrease = true;
    hero->IsInputWorking = true;
    hero->ResumeRun();
  }
}

// Scene data and the one method are registered by name; run-time state such as selectedCollection
// and answersCount is left out.
VORN_TYPE(DialogMinigame) {
  t.Base<engine::Component>();
  t.Field("widget", &DialogMinigame::widget);
  t.Field("rewards", &DialogMinigame::rewards);
  t.Field("textColor", &DialogMinigame::textColor);
  t.Field("calloutColor", &DialogMinigame::calloutColor);
  t.Field("timerColor", &DialogMinigame::timerColor);
  t.Field("npcSpeechTime", &DialogMinigame::npcSpeechTime);
  t.Field("npcSpeechFadeTime", &DialogMinigame::npcSpeechFadeTime);
  t.Field("playerAnswerTime", &DialogMinigame::playerAnswerTime);
  t.Field("playerAnswerFadeTime", &DialogMinigame::playerAnswerFadeTime);
  t.Field("playerAnswerSpeechTime", &DialogMinigame::playerAnswerSpeechTime);
  t.Field("playerAnswerSpeechFadeTime", &DialogMinigame::playerAnswerSpeechFadeTime);
  t.Field("maximumAnswers", &DialogMinigame::maximumAnswers);
  t.Field("enemy", &DialogMinigame::enemy);
  t.Field("vorn", &DialogMinigame::vorn);
  t.Method("ShowRandomDialogForStage", &DialogMinigame::ShowRandomDialogForStage);
}

}  // namespace DialogMinigame
