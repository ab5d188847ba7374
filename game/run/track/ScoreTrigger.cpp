/*
 * Pays out when a score collector enters: a haptic tick, a popup with the amount, the score on the
 * player's record and a sound.
 */
#include "game/run/track/ScoreTrigger.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/meta/Type.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "game/base/ScoreCollector.h"
#include "game/base/AudioManager.h"
#include "game/base/PopupManager.h"
#include "game/progression/PlayerRecord.h"
#include "game/run/hero/VornController.h"

void ScoreTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  // The collector must be on the touching object itself, so the hero's other colliders do not pay
  // as well.
  if (!other.gameObject().GetComponent<ScoreCollector>()) return;
  // A trick that lands after the run has ended pays nothing.
  if (const VornController* hero = VornController::Instance();
      hero && hero->runPhase() == VornController::RunPhase::Over)
    return;
  engine::Log::Info("ScoreTrigger");
  engine::Haptics::Play(engine::HapticType::Selection);
  PlayerRecord* record = PlayerRecord::Current();
  // The somersault upgrade doubles what a trick over an obstacle pays.
  const int score =
      record && record->stats.TrickEnabled(kSomersaultTrickId) ? 2 * _score : _score;
  // A _score of 50 shows +50, or +100 with the upgrade; the same amount is added to the record.
  PopupManager::Instance()->Emmit(transform().position(), "+" + std::to_string(score));
  // Without a record the popup and the sound still come, but no score is kept.
  if (record) record->stats.AddScore(score);
  AudioManager::Instance()->Play("JumpPopup");
}

VORN_TYPE(ScoreTrigger) {
  t.Base<engine::Component>();
  t.Field("_score", &ScoreTrigger::_score);
}
