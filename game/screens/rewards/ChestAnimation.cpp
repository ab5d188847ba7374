/*
 * Reacts to the chest opening by advancing RewardScreen, playing the sound and the haptic pulse,
 * and then writing where the prize goes.
 */
#include "game/screens/rewards/ChestAnimation.h"

#include <string>

#include "engine/meta/Type.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Prefs.h"
#include "game/leaderboard/LeaderboardApi.h"
#include "game/screens/rewards/RewardScreen.h"
#include "game/base/AudioManager.h"

void ChestAnimation::PlayChestOpenVibro() {
  // Comes first and does not depend on the label below: the chest is counted and stored even when
  // no description text is set. RewardScreen and AudioManager must both exist by now.
  RewardScreen::Instance()->OpenNextChest();
  AudioManager::Instance()->Play("RewardButton");
  engine::Haptics::Play(engine::HapticType::LightImpact);
  engine::Text* text = _descriptionWithMailTM.Get();
  if (!text) return;
  const std::string email = engine::Prefs::GetString(LeaderboardApi::savedEmailKey);
  // A promise of mail needs an address to send it to.
  text->text = email.empty() ? "Оставь e-mail в таблице лидеров, и награда придёт на почту"
                             : "Твоя награда в течение суток будет на почте: " + email;
}

VORN_TYPE(ChestAnimation) {
  t.Base<engine::Component>();
  t.Field("_descriptionWithMailTM", &ChestAnimation::_descriptionWithMailTM);
  t.Method("PlayChestOpenVibro", &ChestAnimation::PlayChestOpenVibro);
}
