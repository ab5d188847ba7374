// A strip at the top of the screen that tells the player, once, that progress cannot be saved
// (a read-only or full data folder); the game plays on regardless.
#pragma once

#include <string>

#include "engine/core/Component.h"

class SaveNotice : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/Notices/SaveNotice";
  static constexpr const char* kText = "Прогресс не сохраняется: папка с данными игры недоступна для записи";
  // Seconds of game time the strip stays.
  static constexpr float kShownSeconds = 8;

  // Shows the strip over every scene; a later call while it shows does nothing.
  static void Show();
};
