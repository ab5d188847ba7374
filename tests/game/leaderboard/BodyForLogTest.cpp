#include "game/leaderboard/BodyForLog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A hostile body can neither flood the log nor forge lines in it, and a cut never splits a
// character.
TEST(BodyForLog, ShowsShortBodiesAndOnlyTheLengthAndStartOfLongOnes) {
  struct Case {
    std::string body;
    std::string shown;
  };
  const std::string cyrillic = "я";  // two bytes
  const Case cases[] = {
      {"[]", "[]"},
      {"", ""},
      {"line\nFAKE: forged\r\t", "line\\x0AFAKE: forged\\x0D\\x09"},
      {std::string(200, 'a'), std::string(200, 'a')},
      {std::string(201, 'a'), "201 bytes: " + std::string(200, 'a') + "…"},
      {std::string(199, 'a') + cyrillic + "b", "202 bytes: " + std::string(199, 'a') + "…"},
  };
  for (const Case& c : cases) EXPECT_EQ(BodyForLog(c.body), c.shown) << c.body.size();
}

}  // namespace
