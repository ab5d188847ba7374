// Forwards the game's design events, each with a number, to the analytics client.
#pragma once

#include <string>

#include "game/base/Singleton.h"

class AnalyticsData : public Singleton<AnalyticsData> {
 public:
  static constexpr const char* JUMP_TIME_EVENT_ID = "Jump";
  static constexpr const char* SWAWARMA_PICKUP_ID = "Sawarma picked up";
  static constexpr const char* COINS_COUNT_ID = "Coins picked up";
  static constexpr const char* DEATH_TIME_ID = "Death time";
  static constexpr const char* SESSION_TIME_ID = "Session time";
  static constexpr const char* VICTORY_ROUND_ID = "Victory round id";

  void OnCreate() override;
  void SendDesignEvent(const std::string& id, float value);
};
