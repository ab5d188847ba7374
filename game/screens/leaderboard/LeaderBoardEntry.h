// One row of a leaderboard list: position, masked address, score, a background that alternates
// colour, and a marker on the player's own row.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/leaderboard/User.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class LeaderBoardEntry : public engine::Component {
 public:
  engine::Ref<engine::Text> positionText;
  engine::Ref<engine::Text> emailText;
  engine::Ref<engine::Text> scoreText;
  engine::Ref<engine::Image> background;
  engine::Color oddColor = engine::Color::White();
  engine::Color evenColor = engine::Color::White();
  engine::Ref<engine::GameObject> selection;

  void Setup(const Leaderboard::User& user, bool isEven, int position, bool isSelected);
};
