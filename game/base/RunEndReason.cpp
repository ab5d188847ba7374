/*
 * Maps the reason a run ended to a Russian sentence, or to an empty text when there is no reason.
 */
#include "game/base/RunEndReason.h"

std::string RunEndReasonText(RunEndReason reason) {
  switch (reason) {
    case RunEndReason::VanGotAway:
      return "Фургон оторвался от погони";
    case RunEndReason::TooManyCoinsMissed:
      return "Упущено слишком много монет";
    case RunEndReason::DeadlyObstacle:
      return "Ворн разбился о препятствие";
    case RunEndReason::FightLost:
      return "Грабитель выиграл схватку";
    // None and values outside the enumeration both end at the final return.
    case RunEndReason::None:
      break;
  }
  return "";
}
