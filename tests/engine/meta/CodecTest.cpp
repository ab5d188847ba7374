/*
 * Reads JSON into typed values, checks the exact text of each refusal, and writes a record out and
 * back. Both helpers hand Codec a default value and a context that throws on references and
 * assets. Refusals travel as LoadError, and readers of nested values put the place in front, as in
 * "[1]: " or "field 'count': ".
 */
#include "engine/meta/Codec.h"

#include <gtest/gtest.h>

#include "engine/meta/Type.h"
#include "tests/support/ResourceTestTypes.h"

using engine::meta::LoadError;
using nlohmann::json;

namespace {

// Refuses references and assets: these tests read plain values only.
struct NoReferences : engine::meta::LoadContext {
  engine::Object* ResolveReference(const json&, const std::type_info&) override {
    throw LoadError("no references here");
  }
  std::shared_ptr<void> LoadAsset(const json&, const std::type_info&) override {
    throw LoadError("no assets here");
  }
};

// Returns the refusal's message, or an empty text if the read succeeded, so a value accepted by
// mistake shows up as a mismatch with the expected message. Other kinds of exception pass through
// and fail the test.
template <typename T>
std::string ErrorReading(const json& value) {
  NoReferences context;
  T out{};
  try {
    engine::meta::Codec<T>::Read(out, value, context);
  } catch (const LoadError& e) {
    return e.what();
  }
  return "";
}

// Lets a LoadError escape, which fails the calling test.
template <typename T>
T Read(const json& value) {
  NoReferences context;
  T out{};
  engine::meta::Codec<T>::Read(out, value, context);
  return out;
}

TEST(Codec, ReadsPlainValues) {
  // The JSON number is stored as floating point, yet it has no fraction and so fits an int; 1.5 is
  // refused further down.
  EXPECT_EQ(Read<int>(json(3.0)), 3) << "a whole number written with a point";
  EXPECT_FLOAT_EQ(Read<float>(json(2)), 2);
  EXPECT_TRUE(Read<bool>(json(true)));
  EXPECT_EQ(Read<std::string>(json("Шаурма")), "Шаурма");
  EXPECT_EQ(Read<testing_support::ResKind>(json("Fancy")), testing_support::ResKind::Fancy);
  // An enum value is accepted by number as well as by name.
  EXPECT_EQ(Read<testing_support::ResKind>(json(1)), testing_support::ResKind::Fancy);
  // Two numbers are enough for a Vec3, and z stays 0; four are refused below.
  EXPECT_EQ(Read<engine::Vec3>(json{1, 2}), (engine::Vec3{1, 2, 0}));
  EXPECT_EQ(Read<std::vector<int>>(json{4, 5}), (std::vector<int>{4, 5}));
}

TEST(Codec, ReadsColoursAsArraysOrHexText) {
  const engine::Color fromHex = Read<engine::Color>(json("#ff000080"));
  EXPECT_FLOAT_EQ(fromHex.r, 1);
  EXPECT_FLOAT_EQ(fromHex.g, 0);
  // Hex 80 is 128, so alpha is 128 / 255, about 0.502; ff is 255 and gives a full 1 for red.
  EXPECT_NEAR(fromHex.a, 128 / 255.0f, 1e-6);
  EXPECT_FLOAT_EQ(Read<engine::Color>(json{0.5, 0.5, 0.5}).a, 1) << "alpha defaults to opaque";
  EXPECT_EQ(ErrorReading<engine::Color>(json("red")),
            "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
}

TEST(Codec, RejectsTheWrongKindOfValue) {
  struct Case {
    std::string error;
    std::string expected;
  };
  // In nlohmann::json a brace list of name and value pairs makes an object, while the other brace
  // lists here make arrays: json{1} is the array [1], but json(1) is a plain number. Positions in
  // messages count from 0, so "[1]" is the second element.
  const Case cases[] = {
      {ErrorReading<int>(json("1")), "expected a number"},
      {ErrorReading<int>(json(1.5)), "expected a whole number"},
      {ErrorReading<bool>(json(1)), "expected true or false"},
      {ErrorReading<std::string>(json(1)), "expected a text"},
      {ErrorReading<testing_support::ResKind>(json("Odd")), "unknown value \"Odd\" of ResKind"},
      {ErrorReading<testing_support::ResKind>(json(true)), "expected a value name"},
      {ErrorReading<engine::Vec2>(json{1}), "expected an array of numbers"},
      {ErrorReading<engine::Vec3>(json{1, 2, 3, 4}), "expected an array of numbers"},
      {ErrorReading<engine::Rect>(json{0, 0, "w", 1}), "expected an array of numbers"},
      {ErrorReading<std::vector<float>>(json{1, "x"}), "[1]: expected a number"},
      {ErrorReading<std::vector<float>>(json(1)), "expected an array"},
      {ErrorReading<testing_support::ResTuning>(json{{"count", 1}, {"wings", 2}}),
       "unknown field 'wings' of ResTuning"},
      {ErrorReading<testing_support::ResTuning>(json{{"count", "x"}}),
       "field 'count': expected a number"},
      {ErrorReading<testing_support::ResTuning>(json{1}), "expected an object of fields"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.error, c.expected);
}

TEST(Codec, RecordsWriteWhatTheyRead) {
  testing_support::ResFancyTuning tuning;
  tuning.count = 2;
  tuning.label = "x";
  tuning.kind = testing_support::ResKind::Fancy;
  // This field belongs to the derived record while count and label come from its base, so the
  // round trip covers both levels.
  tuning.extra = true;
  const json written = engine::meta::Codec<testing_support::ResFancyTuning>::Write(tuning);
  // Enum values are written by name, not by number.
  EXPECT_EQ(written["kind"], "Fancy");
  json fields = written;
  fields.erase("next");  // an asset is written as a marker, not a path
  const auto back = Read<testing_support::ResFancyTuning>(fields);
  EXPECT_EQ(back.count, 2);
  EXPECT_EQ(back.label, "x");
  EXPECT_TRUE(back.extra);
}

}  // namespace
