/*
 * Opens the next chest on the reward screen with a sound and a light haptic tap, then tells the
 * player that the reward will arrive at the address saved in the preferences.
 */
#include "progression/ChestAnimation.h"

#include "engine/meta/Type.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Prefs.h"
#include "leaderboard/LeaderboardApi.h"
#include "progression/RewardScreen.h"
#include "ui/AudioManager.h"

void ChestAnimation::PlayChestOpenVibro() {
  RewardScreen::Instance()->OpenNextChest();
  AudioManager::Instance()->Play("RewardButton");
  engine::Haptics::Play(engine::HapticType::LightImpact);
  // The label is optional: without it the chest has still been opened.
  if (engine::Text* text = _descriptionWithMailTM.Get())
    text->text = "Твоя награда в течение суток будет на почте: " +
                 engine::Prefs::GetString(LeaderboardApi::savedEmailKey);
}

VORN_TYPE(ChestAnimation) {
  t.Base<engine::Component>();
  t.Field("_descriptionWithMailTM", &ChestAnimation::_descriptionWithMailTM);
  t.Method("PlayChestOpenVibro", &ChestAnimation::PlayChestOpenVibro);
}
