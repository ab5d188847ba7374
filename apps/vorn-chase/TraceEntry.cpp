/*
 * Builds one JSON snapshot of the running game per call. TraceEntry asks one helper for each part,
 * and each helper looks its object up in the world again, so nothing is remembered between calls.
 * A helper whose object is missing answers null, or an empty array for the sounds, so the
 * top-level keys are the same in every entry. The log lines are the one part that comes from the
 * caller instead of the world.
 */
#include "apps/vorn-chase/TraceEntry.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/World.h"
#include "game/flow/GlobalGameManager.h"
#include "game/run/hero/VornController.h"
#include "game/minigames/dialog/DialogMinigame.h"
#include "game/minigames/dialog/DialogMinigameWidget.h"
#include "game/minigames/fight/Minigame.h"
#include "game/minigames/fight/RobberController.h"
#include "game/run/track/Bonus.h"
#include "game/run/track/BonusCombination.h"
#include "game/run/track/Command.h"
#include "game/run/track/EnemyController.h"
#include "game/run/track/GameObstacle.h"
#include "game/run/track/Level.h"
#include "game/base/LocationType.h"
#include "game/base/AudioManager.h"
#include "game/base/ScreenSwitcher.h"
#include "game/base/Sound.h"

namespace vorn_app {
namespace {

using Json = nlohmann::ordered_json;

// A float by its shortest decimal text, so 0.1f reads 0.1 and not 0.10000000149011612.
Json Number(float value) {
  // fmt writes the fewest digits that read back as the same float, and parsing them gives the
  // double nearest that text, which the dump prints just as short. Handing the float over directly
  // would widen it and show its rounding error.
  return std::stod(fmt::format("{}", value));
}

// The name of the group on screen: "none" before the first switch, null without a switcher.
Json ScreenName() {
  const auto* switcher = engine::FindObjectOfType<ScreenSwitcher>();
  if (!switcher) return nullptr;
  const ScreenSwitcher::Group* current = switcher->currentScreen();
  if (!current) return "none";
  // Groups are told apart by address, so the table points into the very switcher that was found; a
  // copy of a group would never match.
  const std::pair<const ScreenSwitcher::Group*, const char*> groups[] = {
      {&switcher->_menu, "menu"},
      {&switcher->_intro, "intro"},
      {&switcher->_gameplay, "gameplay"},
      {&switcher->_pause, "pause"},
      {&switcher->_result, "result"},
      {&switcher->_resultWithoutReward, "resultWithoutReward"},
      {&switcher->_rewardChest, "rewardChest"},
      {&switcher->_leaderboard, "leaderboard"},
      {&switcher->_minigame, "minigame"},
      {&switcher->_dialog, "dialog"},
      {&switcher->_upgrades, "upgrades"},
      {&switcher->_settings, "settings"}};
  for (const auto& [group, name] : groups)
    if (group == current) return name;
  // Reached only when the current group has no row above: a group added to the switcher needs one
  // here to get its name.
  return "unknown";
}

Json Commands(const VornController& hero) {
  Json commands = Json::array();
  for (const auto& command : hero.currentCombos) {
    Json entry;
    // A command without an asset still gets its entry, so the array has one element per element of
    // currentCombos, in the same order.
    entry["Command"] = command->asset ? std::string(ToString(command->asset->Command)) : "none";
    entry["TimeStay"] = Number(command->TimeStay.State());
    commands.push_back(std::move(entry));
  }
  return commands;
}

Json Hero() {
  const VornController* hero = VornController::Instance();
  if (!hero) return nullptr;
  Json out;
  out["Progress"] = Number(hero->Progress.State());
  out["Vertical"] = Number(hero->Vertical.State());
  out["Speed"] = Number(hero->Speed.State());
  out["SpeedUp"] = hero->SpeedUp.State();
  out["DistanceProgress"] = Number(hero->DistanceProgress.State());
  out["CurrentLoopDistanceProgress"] = Number(hero->CurrentLoopDistanceProgress.State());
  out["CurrentLoop"] = hero->CurrentLoop.State();
  out["LostMoney"] = hero->LostMoney.State();
  out["SpeedMultiplyer"] = Number(hero->SpeedMultiplyer);
  out["isTrick"] = hero->isTrick;
  out["isFlashing"] = hero->isFlashing;
  out["commands"] = Commands(*hero);
  return out;
}

Json Score() {
  const GlobalGameManager* manager = GlobalGameManager::Instance();
  if (!manager) return nullptr;
  // A score of 0 stays distinct from having no manager, which gives null.
  return manager->PlayerStats.CurrentScore();
}

// What the player record holds across runs.
Json Record() {
  const GlobalGameManager* manager = GlobalGameManager::Instance();
  if (!manager) return nullptr;
  Json out;
  out["Stars"] = manager->PlayerStats.Stars();
  out["bestResult"] = manager->PlayerStats.BestResult();
  out["overallResult"] = manager->PlayerStats.OverallResult();
  return out;
}

// The named sounds whose sources are playing (not paused or stopped).
Json Playing() {
  Json out = Json::array();
  const auto* audio = engine::FindObjectOfType<AudioManager>();
  // No audio manager reads the same as silence: an empty array.
  if (!audio) return out;
  for (const Sound& sound : audio->sounds)
    if (const engine::AudioSource* source = sound.source.Get(); source && source->isPlaying())
      out.push_back(sound.name);
  return out;
}

Json VanStage() {
  const auto* van = engine::FindObjectOfType<EnemyController>();
  if (!van) return nullptr;
  return van->Stage.State();
}

Json LevelState() {
  const auto* level = engine::FindObjectOfType<Level>();
  if (!level) return nullptr;
  Json out;
  out["CurrentLevel"] = level->CurrentLevel();
  out["Location"] = std::string(ToString(level->Location()));
  return out;
}

// The fight under way: its robber (the index among the fight's robbers), HP, time and chain.
Json Fight() {
  const auto* fight = engine::FindObjectOfType<Minigame>();
  // Finding the object is not enough: the static flag must also be set, so a Minigame that is
  // present with the flag off gives null.
  if (!fight || !Minigame::IsMinigame) return nullptr;
  const auto robber =
      std::find(fight->_robbers.begin(), fight->_robbers.end(), fight->selectedRobber);
  Json out;
  // The index counts from 0: a selected robber in third place gives 2, and one not in the list
  // gives null.
  out["robber"] =
      robber == fight->_robbers.end() ? Json(nullptr) : Json(robber - fight->_robbers.begin());
  out["stayHp"] = fight->stayHp.State();
  out["maxHp"] = fight->maxHp;
  out["stayTime"] = Number(fight->stayTime);
  out["hitChain"] = fight->hitChain;
  return out;
}

// The dialog under way: the robber's line, the answers on offer while the choice is open, the
// answer time left and the exchange (1 for the first).
Json Dialog() {
  const auto* dialog = engine::FindObjectOfType<DialogMinigame::DialogMinigame>();
  if (!dialog || !dialog->isActive) return nullptr;
  const DialogMinigame::DialogMinigameWidget* widget = dialog->widget.Get();
  // Without a widget the time is 0, which also keeps the answers loop below from reading through a
  // null widget.
  const float timeLeft = widget ? widget->AnswerTimeLeft() : 0;
  Json out;
  out["phrase"] =
      widget && widget->currentPhrase ? Json(widget->currentPhrase->NpcText) : Json(nullptr);
  Json answers = Json::array();
  // With no time left the answers stay an empty array, even if the widget still holds some.
  if (timeLeft > 0)
    for (const auto& answer : widget->answers) answers.push_back(answer->Text());
  out["answers"] = std::move(answers);
  out["timeLeft"] = Number(timeLeft);
  // The count is 0 during the first exchange, so after two answers this reads 3.
  out["exchange"] = dialog->answersCount + 1;
  return out;
}

Json LogLines(const std::vector<engine::LogLine>& lines) {
  Json out = Json::array();
  for (const engine::LogLine& line : lines) {
    // There is no default case: a line of a level not listed here would be left out.
    switch (line.level) {
      case engine::LogLevel::Info:
        out.push_back(line.text);
        break;
      case engine::LogLevel::Warning:
        out.push_back("warning: " + line.text);
        break;
      case engine::LogLevel::Error:
        out.push_back("error: " + line.text);
        break;
    }
  }
  return out;
}

}  // namespace

// The ordered JSON type keeps keys as they are first assigned, so the order of the statements
// below is the order in the output; moving one changes the text of every entry. The log lines are
// written as given, so the caller must pass each line once, as the trace writers do by taking them
// from their capture.
nlohmann::ordered_json TraceEntry(engine::Application& app,
                                  const std::vector<engine::LogLine>& logSinceLastEntry) {
  Json entry;
  entry["frame"] = app.time().frameCount;
  entry["time"] = app.time().time;
  entry["screen"] = ScreenName();
  entry["hero"] = Hero();
  entry["score"] = Score();
  entry["record"] = Record();
  entry["Stage"] = VanStage();
  entry["Level"] = LevelState();
  entry["fight"] = Fight();
  entry["dialog"] = Dialog();
  // For obstacles and bonuses only the number found is kept, 0 when there are none.
  entry["obstacles"] = engine::FindObjectsOfType<GameObstacle>().size();
  entry["bonuses"] = engine::FindObjectsOfType<Bonus>().size();
  entry["playing"] = Playing();
  entry["log"] = LogLines(logSinceLastEntry);
  return entry;
}

}  // namespace vorn_app
