/*
 * Registers the screen's two controls and its click handler by name; the handler only switches to
 * the result screen and does not read the address field.
 */
#include "game/screens/leaderboard/AuthorizationScreen.h"

#include "engine/meta/Type.h"
#include "engine/ui/Button.h"
#include "game/base/ScreenSwitcher.h"

VORN_TYPE(AuthorizationScreen) {
  t.Base<engine::Component>();
  t.Field("emailField", &AuthorizationScreen::emailField);
  t.Field("sendButton", &AuthorizationScreen::sendButton);
  t.Method("SendEmailToBrowser", &AuthorizationScreen::SendEmailToBrowser);
}

void AuthorizationScreen::SendEmailToBrowser() {
  ScreenSwitcher::Instance()->ShowResultWithoutReward();
}
