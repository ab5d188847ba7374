// A second, simpler address screen of the game scene: an address field and a send button whose
// click leads to the result screen. It keeps a provider of its own but asks nothing of it.
#pragma once

#include "engine/core/Object.h"
#include "game/base/Singleton.h"
#include "game/leaderboard/Provider.h"
#include "game/screens/leaderboard/WebGLNativeInputField.h"

namespace engine {
class Button;
}

class AuthorizationScreen : public Singleton<AuthorizationScreen> {
 public:
  // --- Scene data ---
  engine::Ref<WebGLNativeInputField> emailField;
  engine::Ref<engine::Button> sendButton;

  Leaderboard::Provider leaderboardProvider;

  // Bound to a control of the scene: on to the result screen, without the reward.
  void SendEmailToBrowser();
};
