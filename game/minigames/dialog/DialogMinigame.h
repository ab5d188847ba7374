// The dialog after a won fight: a set number of exchanges (a robber line, the player's answer)
// drawn from the stage's phrases, each answer scored by its reward category; then the run goes
// on. Holds the process-wide phrase table read from "Jsons/dialogs".
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "game/base/Singleton.h"
#include "game/run/hero/VornController.h"
#include "game/minigames/dialog/CollectionOfPhrases.h"
#include "game/minigames/dialog/DialogMinigameConfig.h"
#include "game/minigames/dialog/DialogMinigameWidget.h"
#include "game/minigames/dialog/ScoreBracket.h"
#include "game/run/track/EnemyController.h"

namespace DialogMinigame {

class DialogMinigame : public Singleton<DialogMinigame> {
 public:
  using PhraseMap = std::map<int, std::shared_ptr<CollectionOfPhrases>>;
  static constexpr const char* kPhrasesPath = "Jsons/dialogs";
  static constexpr const char* kPhrasesFile = "Jsons/dialogs.json";

  // Group number -> its phrases; built once per process, so the draws carry over between
  // dialogs and scene loads.
  inline static std::optional<PhraseMap> PhrasesCollection;

  // --- Scene data ---
  // Left empty, the scene's one dialog view is used (it sits inside the screens template, which
  // a scene file cannot point into).
  engine::Ref<DialogMinigameWidget> widget;
  std::vector<ScoreBracket> rewards;
  engine::Color textColor, calloutColor, timerColor;
  float npcSpeechTime = 4;
  float npcSpeechFadeTime = 0.4f;
  float playerAnswerTime = 10;
  float playerAnswerFadeTime = 0.4f;
  float playerAnswerSpeechTime = 10;
  float playerAnswerSpeechFadeTime = 0.4f;
  int maximumAnswers = 0;  // exchanges per dialog
  engine::Ref<EnemyController> enemy;
  // Left empty, the scene's hero is used (his controller sits inside the hero template).
  engine::Ref<VornController> vorn;

  // --- Run time ---
  engine::Delegate<> OnDialogComplete;
  engine::Delegate<int> OnAnswerSelected;  // the score of each scored answer
  bool isActive = false;
  bool isSkipable = false;
  std::shared_ptr<CollectionOfPhrases> selectedCollection;
  int answersCount = 0;  // exchanges finished in this dialog

  // Builds the phrase table from "Jsons/dialogs" unless it exists. Throws meta::LoadError
  // naming the file and the field of a malformed file; the table stays unbuilt then.
  static void LoadPhrasesCollection();
  // The table of a parsed file: each group with the shared group 0 appended. Throws
  // meta::LoadError when a group that can be asked for would have no phrase.
  static PhraseMap BuildPhrasesCollection(const locationsPhrasesCollection& read);

  // Throws meta::LoadError when a phrase of the table would not fit this scene: more answers
  // than the view has buttons. A reward category missing from `rewards` is logged once.
  void CheckPhrasesFitScene() const;

  void ShowRandomDialogForStage(int stage);
  void ShowDialog(std::shared_ptr<CollectionOfPhrases> collection);
  int GetReward(const std::string& key) const;
  DialogMinigameWidget* View() const;

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void AnswerSelectionHandler(const std::shared_ptr<Answer>& answer);
  void ResumeRun();
  DialogMinigameConfig MakeConfig() const;

  engine::DelegateToken _resumeListener = 0;
  engine::DelegateToken _answerListener = 0;
  engine::Ref<DialogMinigameWidget> _listenedWidget;
};

}  // namespace DialogMinigame
