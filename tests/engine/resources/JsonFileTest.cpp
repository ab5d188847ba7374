/*
 * Tests that ParseJson reports malformed or too deeply nested text as a LoadError with file, line
 * and column. ParseError turns success and failure alike into a string, so one table covers both.
 */
#include "engine/resources/JsonFile.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "engine/meta/Registry.h"

namespace {

// Lists(3) gives [[[]]], so the nesting is exactly as deep as the argument.
std::string Lists(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

std::string ParseError(const std::string& text) {
  try {
    engine::resources::ParseJson(text, "Scenes/9.json");
  } catch (const engine::meta::LoadError& e) {
    return e.what();
  }
  return "parsed";
}

TEST(JsonFile, NestingIsRefusedOneLevelPastTheLimitWithItsPlace) {
  struct Case {
    std::string what, text, error;
  } cases[] = {
      {"at the limit", Lists(256), "parsed"},
      {"one past it", Lists(257),
       "Scenes/9.json: lists and objects nest deeper than 256 levels at line 1, column 257"},
      {"a hundred thousand levels", "{\"a\":\n" + Lists(100000) + "}",
       "Scenes/9.json: lists and objects nest deeper than 256 levels at line 2, column 256"},
      {"brackets in a text do not count", "[\"" + Lists(300) + "\\\"]]\"]", "parsed"},
      {"a syntax error keeps its place", "{\n  \"a\": [1,]\n}",
       "Scenes/9.json: JSON syntax error at line 2, column 11: syntax error while parsing value - "
       "unexpected ']'; expected '[', '{', or a literal"},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseError(c.text), c.error) << c.what;
}

}  // namespace
