#include "game/screens/hud/LostMoneyCounter.h"

#include <fmt/format.h>

#include "engine/meta/Type.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"
#include "game/run/hero/VornController.h"

void LostMoneyCounter::OnStart() {
  VornController* vorn = VornController::Instance();
  vorn->LostMoney.AddListener({this, &LostMoneyCounter::LostMoneyChanged});
  // The label's text in the content is only a placeholder: the limit comes from the settings.
  LostMoneyChanged(vorn->LostMoney.State());
}

void LostMoneyCounter::OnDestroy() {
  if (VornController* vorn = VornController::Instance())
    vorn->LostMoney.RemoveListener({this, &LostMoneyCounter::LostMoneyChanged});
}

void LostMoneyCounter::LostMoneyChanged(int v) {
  // The limit is a float setting shown in its shortest form: 3, not 3.0.
  if (Text)
    Text->text = fmt::format("Упущено {} из {}", v, GameResources::GetSettings().MoneyLostPerLoop);
}

VORN_TYPE(LostMoneyCounter) {
  t.Base<engine::Component>();
  t.Field("Text", &LostMoneyCounter::Text);
}
