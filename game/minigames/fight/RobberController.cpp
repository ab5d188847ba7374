/*
 * Plays a robber's animations through animator triggers and looks up his numbers for a level. Left
 * and right hits both go through PlayHit and share one timer, while the other animations go
 * straight to SetTrigger. A load check turns away content whose level lists are empty.
 */
#include "game/minigames/fight/RobberController.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/meta/Registry.h"
#include "engine/meta/Type.h"
#include "engine/resources/LoadChecks.h"

namespace {

// A robber without HP or time for his fights cannot be fought: refuse the content when it loads.
const bool kListsChecked =
    engine::resources::AddLoadCheck<RobberController>([](RobberController& robber) {
      if (robber.healthInLevels.empty())
        throw engine::meta::LoadError("field 'healthInLevels': needs at least one level");
      if (robber.timeInLevels.empty())
        throw engine::meta::LoadError("field 'timeInLevels': needs at least one level");
    });

}  // namespace

void RobberController::PlayHit(const char* trigger) {
  const auto now = static_cast<float>(engine::Time::time());
  // A dropped hit leaves lastHitTime alone, so steady tapping still gets through: with a delay of
  // 0.583 and a hit at 10.0, a tap at 10.4 is ignored and one at 10.6 plays.
  if (now - lastHitTime < hitDelay) return;
  lastHitTime = now;
  SetTrigger(trigger);
}

void RobberController::SetTrigger(const char* trigger) {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(trigger);
}

int RobberController::AtLevel(const std::vector<int>& values, int level) {
  if (values.empty()) return 0;  // refused at load; a robber built in code may still lack them
  const size_t last = values.size() - 1;
  // Clamping to 0 must come before the cast, or a negative level would become a huge index and
  // pick the last entry. With {10, 20, 30}, level -1 gives 10 and level 7 gives 30.
  return values[std::min(static_cast<size_t>(std::max(level, 0)), last)];
}

VORN_TYPE(RobberController) {
  t.Base<engine::Component>();
  t.Field("animator", &RobberController::animator);
  t.Field("healthInLevels", &RobberController::healthInLevels);
  t.Field("timeInLevels", &RobberController::timeInLevels);
  t.Field("hitDelay", &RobberController::hitDelay);
  t.Field("lastHitTime", &RobberController::lastHitTime);
  t.Method("PlayLeftHit", &RobberController::PlayLeftHit);
  t.Method("PlayRightHit", &RobberController::PlayRightHit);
  t.Method("ResetAnimations", &RobberController::ResetAnimations);
  t.Method("PlayDefeat", &RobberController::PlayDefeat);
  t.Method("PlaySurvive", &RobberController::PlaySurvive);
}
