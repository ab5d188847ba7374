#include "game/run/track/Bonus.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/progression/PlayerRecord.h"
#include "game/run/hero/VornController.h"
#include "game/run/track/Command.h"
#include "game/base/AudioManager.h"
#include "game/base/PopupManager.h"

namespace {

// The shawarma upgrade's last level lifts what money pays while a power-up effect runs.
float MoneyMultiplier(const VornController& hero) {
  const bool underEffect =
      std::any_of(hero.currentCombos.begin(), hero.currentCombos.end(), [](const auto& command) {
        return command->asset && command->asset->Command != BonusCommand::Money;
      });
  if (!underEffect) return hero.MoneyMultiplyer;
  return hero.MoneyMultiplyer +
         static_cast<float>(PlayerRecord::Current()->stats.ExtraShavaMultiplier());
}

}  // namespace

void Bonus::OnStart() {
  // No bonuses appear during a shawarma run. The player never saw these coins, so a power-up
  // must not cost him missed money.
  if (VornController* hero = VornController::Instance(); hero && hero->isFlashing) {
    harmless = true;
    engine::Destroy(gameObject());
  }
}

void Bonus::OnTriggerEnter2D(engine::Collider2D& other) {
  // The hero's body and score colliders may both touch it in one frame: pay once.
  if (collected || IsBeingDestroyed()) return;
  engine::Rigidbody2D* body = other.attachedRigidbody();
  VornController* hero = body ? body->gameObject().GetComponent<VornController>() : nullptr;
  if (!hero || !hero->CanCollectShawarma) return;

  collected = true;
  const engine::Vec3 position = transform().position();
  if (_popup) engine::Instantiate(_popup->root(), position);
  hero->CollectBonus(bType, Sprite());
  AudioManager::Instance()->Play(bType == BonusCommand::Money ? "Coin" : "ShawarmaStart");
  // nearbyint rounds halves to even in the default rounding mode.
  const int n =
      static_cast<int>(std::nearbyint(MoneyMultiplier(*hero) * static_cast<float>(Score)));
  PopupManager::Instance()->Emmit(position, "+" + std::to_string(n));
  PlayerRecord::Current()->stats.AddScore(n);
  DestroyWithHolder();
  engine::Haptics::Play(engine::HapticType::Success);
}

void Bonus::OnDestroy() {
  if (bType != BonusCommand::Money || collected || harmless) return;
  VornController* hero = VornController::Instance();
  // A hero going down with the same scene no longer counts anything, nor one whose run is not in
  // play (the menu, a cutscene or a dialog holding the input, a run already over).
  if (!hero || hero->IsBeingDestroyed() || !hero->IsInPlay()) return;
  hero->LostMoney.SetState(hero->LostMoney.State() + 1);
}

std::shared_ptr<const engine::Sprite> Bonus::Sprite() const {
  const auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>();
  return renderer ? renderer->sprite : nullptr;
}

void Bonus::DestroyWithHolder() {
  engine::Transform* holder = transform().parent();
  engine::Destroy(holder ? holder->gameObject() : gameObject());
}

VORN_TYPE(Bonus) {
  t.Base<engine::Component>();
  t.Field("bType", &Bonus::bType);
  t.Field("_popup", &Bonus::_popup);
  t.Field("Score", &Bonus::Score);
  t.Field("harmless", &Bonus::harmless);
}
