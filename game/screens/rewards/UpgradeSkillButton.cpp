/*
 * Ties one upgrade asset to its widgets and to the player record's instance of it. OnStart finds
 * the instance, draws it once and subscribes to level and star changes. A click goes straight to
 * the instance, and the widgets follow when its level delegate calls back. LvlChanged redraws the
 * texts and ends in StarsChanged, which decides whether the button can be pressed.
 */
#include "game/screens/rewards/UpgradeSkillButton.h"

#include <algorithm>
#include <string>

#include "engine/meta/Type.h"
#include "game/progression/PlayerRecord.h"

void UpgradeSkillButton::OnStart() {
  PlayerRecord* record = PlayerRecord::Current();
  if (!record || !Asset) return;
  upgrade = record->stats.GetUpgradeInstanceByAsset(*Asset);
  if (engine::Image* image = _img.Get()) image->sprite = Asset->Img;
  if (!upgrade) return;  // a saved record without this upgrade: nothing to show or buy
  _lvlListener = upgrade->OnLvlChanged().Add([this](int lvl) { LvlChanged(lvl); });
  // Draws the starting state without waiting for a change. With at least one level this also sets
  // the button through StarsChanged.
  LvlChanged(upgrade->lvl);
  if (engine::Button* button = Btn.Get()) button->onClick.AddListener([this] { Purchase(); });
  _starsListener = record->stats.OnStarsChanged().Add([this](int v) { StarsChanged(v); });
}

// The record outlives every screen, so the handlers leave it with the button.
void UpgradeSkillButton::OnDestroy() {
  if (upgrade) upgrade->OnLvlChanged().Remove(_lvlListener);
  if (PlayerRecord* record = PlayerRecord::Current())
    record->stats.OnStarsChanged().Remove(_starsListener);
}

void UpgradeSkillButton::Purchase() {
  upgrade->LvlUp();
}

void UpgradeSkillButton::LvlChanged(int lvl) {
  const int n = static_cast<int>(Asset->Levels.size());
  // Also keeps the clamp below valid, whose upper bound would otherwise be -1.
  if (n == 0) return;
  // lvl counts bought levels, so it is also the index of the next one. With three levels the price
  // shows at 0 to 2 and gives way to studied at 3.
  if (engine::Text* cost = _cost.Get()) cost->gameObject().SetActive(lvl <= n - 1);
  if (engine::GameObject* done = studied.Get()) done->SetActive(lvl > n - 1);
  // A finished upgrade keeps its last level's text: lvl 3 of 3 gives index 2.
  const int shown = std::clamp(lvl, 0, n - 1);
  const UpgradeLvl& level = Asset->Levels[static_cast<size_t>(shown)];
  if (engine::Text* name = _name.Get()) {
    name->text = Asset->UpgradeName;
    if (n > 1) name->text += " " + std::to_string(shown + 1) + " ур.";
  }
  if (engine::Text* description = _description.Get()) description->text = level.Description;
  if (engine::Text* cost = _cost.Get()) cost->text = std::to_string(level.Stars);
  if (engine::Text* bought = _boughtLevels.Get())
    bought->text = std::to_string(lvl) + "/" + std::to_string(n);
  // The next level may have another price, so the button is judged again with the stars unchanged.
  StarsChanged(PlayerRecord::Current()->stats.stars);
}

void UpgradeSkillButton::StarsChanged(int stars) {
  engine::Button* button = Btn.Get();
  if (!button || !upgrade) return;
  const auto& levels = Asset->Levels;
  const bool hasNext = upgrade->lvl < static_cast<int>(levels.size());
  // hasNext must come first: at full level lvl equals the size and would index past the end.
  button->interactable = hasNext && stars >= levels[static_cast<size_t>(upgrade->lvl)].Stars;
}

VORN_TYPE(UpgradeSkillButton) {
  t.Base<engine::Component>();
  t.Field("_name", &UpgradeSkillButton::_name);
  t.Field("_description", &UpgradeSkillButton::_description);
  t.Field("_cost", &UpgradeSkillButton::_cost);
  t.Field("_img", &UpgradeSkillButton::_img);
  t.Field("_boughtLevels", &UpgradeSkillButton::_boughtLevels);
  t.Field("studied", &UpgradeSkillButton::studied);
  t.Field("Asset", &UpgradeSkillButton::Asset);
  t.Field("Btn", &UpgradeSkillButton::Btn);
  t.Method("Purchase", &UpgradeSkillButton::Purchase);
}
