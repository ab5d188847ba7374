/*
 * Fills one leaderboard row from a user and the place, shading and selection its caller has worked
 * out. The row keeps no user data of its own beyond what its parts display.
 */
#include "game/screens/leaderboard/LeaderBoardEntry.h"

#include "engine/core/GameObject.h"
#include "engine/meta/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/leaderboard/LogMask.h"

VORN_TYPE(LeaderBoardEntry) {
  t.Base<engine::Component>();
  t.Field("positionText", &LeaderBoardEntry::positionText);
  t.Field("emailText", &LeaderBoardEntry::emailText);
  t.Field("scoreText", &LeaderBoardEntry::scoreText);
  t.Field("background", &LeaderBoardEntry::background);
  t.Field("oddColor", &LeaderBoardEntry::oddColor);
  t.Field("evenColor", &LeaderBoardEntry::evenColor);
  t.Field("selection", &LeaderBoardEntry::selection);
}

// Parts left unwired in the scene are skipped, so a row may lack some of them.
void LeaderBoardEntry::Setup(const Leaderboard::User& user, bool isEven, int position,
                             bool isSelected) {
  if (positionText) positionText->text = std::to_string(position);
  // Only the masked form reaches the label, as the list shows other players' addresses too.
  if (emailText) emailText->text = LogMask::MaskedEmail(user.Email);
  if (scoreText) scoreText->text = std::to_string(user.Score);
  if (background) background->color = isEven ? evenColor : oddColor;
  if (selection) selection->SetActive(isSelected);
}
