// Runs the built game executable the way a player or CI would.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "tests/apps/vorn-chase/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using vorn_test::Outcome;
using vorn_test::RunExecutable;
using vorn_test::TempDir;

// VORN_VERSION is a string literal joined in at compile time. The comparison is exact, so one more
// line of output fails the test.
TEST(VornChase, VersionPrintsTheBuildVersion) {
  const Outcome outcome = RunExecutable("--version");
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.output, "vorn-chase " VORN_VERSION "\n");
}

TEST(VornChase, HelpListsTheOptions) {
  const Outcome outcome = RunExecutable("--help");
  EXPECT_EQ(outcome.exitCode, 0);
  for (const char* option : {"--data-dir", "--seed", "--headless", "--frames", "--screenshot"})
    EXPECT_NE(outcome.output.find(option), std::string::npos) << option;
}

// The seed is looked for in the log under the given folder, which checks both options at once:
// with no log there the text stays empty and the search fails.
TEST(VornChase, HeadlessRunQuitsAfterItsFramesAndLogsToTheDataFolder) {
  TempDir data;
  const Outcome outcome =
      RunExecutable("--headless --frames 20 --seed 7 --data-dir " + data.path().string());
  EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
  std::ifstream log(data.path() / "vorn.log");
  const std::string text{std::istreambuf_iterator<char>(log), {}};
  EXPECT_NE(text.find("Random seed 7"), std::string::npos);
}

// Any non-zero code will do here, unlike the content errors below, which must give 2.
TEST(VornChase, HeadlessNeedsAFrameCount) {
  EXPECT_NE(RunExecutable("--headless").exitCode, 0);
}

TEST(VornChase, ScreenshotRunWritesTheLastFrameAsPng) {
  TempDir data;
  const fs::path shot = data.path() / "shot.png";
  const Outcome outcome = RunExecutable("--screenshot " + shot.string() +
                                        " --frames 10 --data-dir " + data.path().string());
  ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
  SDL_Surface* loaded = IMG_Load(shot.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // The loaded surface may have another pixel layout. After conversion each pixel is four bytes,
  // which the Uint32 reads below depend on. The result is a new surface, so both have to be freed.
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->w, 1280);
  EXPECT_EQ(image->h, 720);
  std::set<Uint32> colours;
  // Every fourth pixel in both directions is enough to count colours: 320 * 180 = 57600 samples.
  // Rows are found through the pitch, which is in bytes and can be larger than the width times
  // four.
  for (int y = 0; y < image->h; y += 4) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image->pixels) +
                                                      y * image->pitch);
    for (int x = 0; x < image->w; x += 4) colours.insert(row[x]);
  }
  SDL_FreeSurface(image);
  // Sky, houses, road, marks, sun, van, hero, and the antialiased edges of the title.
  EXPECT_GT(colours.size(), 20u);
}

// One broken font lookup: `name` becomes the test's suffix, so it may hold only letters, digits
// and underscores, `content` is written to the file as it is, and `mentions` is text the error
// output must contain.
struct BrokenLookup {
  const char* name;
  const char* content;
  const char* mentions;
};

class VornChaseLoadError : public testing::TestWithParam<BrokenLookup> {};

// The content folder holds nothing but the broken lookup. Besides the exit code and the message,
// the absent screenshot shows that the run stopped before it wrote a picture.
TEST_P(VornChaseLoadError, RefusesToStartAndNamesTheFile) {
  TempDir data;
  const fs::path content = data.path() / "content";
  fs::create_directories(content / "Fonts");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // game starts.
  std::ofstream(content / "Fonts" / "DejaVuSans.json") << GetParam().content;
  const Outcome outcome =
      RunExecutable("--screenshot " + (data.path() / "x.png").string() + " --frames 1 --content " +
                    content.string() + " --data-dir " + data.path().string());
  EXPECT_EQ(outcome.exitCode, 2) << outcome.output;
  EXPECT_NE(outcome.output.find("Fonts/DejaVuSans.json"), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find(GetParam().mentions), std::string::npos) << outcome.output;
  EXPECT_FALSE(fs::exists(data.path() / "x.png"));
}

// Three different failures: text that ends in the middle of an array, valid JSON with a number
// where a text belongs, and an object without the needed field.
INSTANTIATE_TEST_SUITE_P(
    Lookups, VornChaseLoadError,
    testing::Values(BrokenLookup{"NotJson", "{ \"paths\": [", "not a JSON object"},
                    BrokenLookup{"PathsNotTexts", "{ \"paths\": [3] }", "\"paths\""},
                    BrokenLookup{"NoWayToFind", "{ \"family\": \"X\" }", "\"paths\""}),
    [](const auto& test) { return std::string(test.param.name); });

// The JSON itself parses; it is the number given as an object's name that has to be refused, with
// the scene file named in the output.
TEST(VornChase, AMalformedSceneFileStopsTheStartAndIsNamed) {
  TempDir data;
  const fs::path content = data.path() / "content";
  fs::create_directories(content / "Scenes");
  std::ofstream(content / "Scenes" / "0.json") << "{ \"objects\": [ { \"name\": 5 } ] }";
  const Outcome outcome = RunExecutable("--headless --frames 1 --content " + content.string() +
                                        " --data-dir " + data.path().string());
  EXPECT_EQ(outcome.exitCode, 2) << outcome.output;
  EXPECT_NE(outcome.output.find("Scenes/0.json"), std::string::npos) << outcome.output;
}

// A number past what the reader holds is a content error like any other, not a failed start.
TEST(VornChase, ANumberTooLargeInContentIsNamedWithItsField) {
  TempDir data;
  const fs::path content = data.path() / "content";
  fs::create_directories(content / "Scenes");
  // 11e308 is 1.1e309, past the largest double of about 1.8e308, though it is well-formed JSON. It
  // stands second in the array, hence the [1] in the expected message.
  std::ofstream(content / "Scenes" / "0.json")
      << R"({ "objects": [ { "name": "A", "position": [0, 11e308] } ] })";
  const Outcome outcome = RunExecutable("--headless --frames 1 --content " + content.string() +
                                        " --data-dir " + data.path().string());
  EXPECT_EQ(outcome.exitCode, 2) << outcome.output;
  // The whole path is expected, from file to field to index, so a general parse error without the
  // place would not pass.
  EXPECT_NE(outcome.output.find("Scenes/0.json: field 'position': [1]: number overflow parsing "
                                "'11e308'"),
            std::string::npos)
      << outcome.output;
}

}  // namespace
