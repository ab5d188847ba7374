// A placeholder leaderboard row, read from "Jsons/fakePlayers".
#pragma once

#include <string>

namespace Leaderboard {

class Entry {
 public:
  Entry(std::string email, int position, int score)
      : email(std::move(email)), position(position), score(score) {}

  std::string email;
  int position;
  int score;
};

}  // namespace Leaderboard
