/*
 * Checks that the back end in place after Reset records and logs a URL, and answers an empty one
 * with a warning without recording it. The back end is static state, hence the Reset at both ends.
 */
#include "engine/platform/UrlOpener.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/RecordingUrlOpener.h"

namespace engine {
namespace {

TEST(UrlOpenerTest, TheHeadlessBackEndLogsAndRecordsTheUrl) {
  UrlOpener::Reset();
  LogCapture log;
  UrlOpener::OpenUrl("https://example.com/agreement");
  UrlOpener::OpenUrl("");
  auto& recorder = dynamic_cast<RecordingUrlOpener&>(UrlOpener::Backend());
  EXPECT_EQ(recorder.Opened(), std::vector<std::string>{"https://example.com/agreement"});
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_NE(log.Lines()[0].text.find("https://example.com/agreement"), std::string::npos);
  EXPECT_EQ(log.Lines()[1].level, LogLevel::Warning);
  UrlOpener::Reset();
}

}  // namespace
}  // namespace engine
