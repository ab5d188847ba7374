#include "engine/core/GatheredLogSink.h"

#include <gtest/gtest.h>
#include <spdlog/logger.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

std::string Contents(std::FILE* file) {
  std::rewind(file);
  std::string text;
  for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  return text;
}

// Many threads logging at once, then the sink going: every line is written whole, each thread's
// lines in the order it wrote them, including those still gathered at the end.
TEST(GatheredLogSinkTest, EveryLineIsWrittenWholeAndInOrderByTheTimeTheSinkGoes) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  constexpr int kThreads = 6, kLines = 3000;
  {
    spdlog::logger logger("gathered", std::make_shared<GatheredLogSink>(file));
    logger.set_pattern("%v");
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&logger, t] {
        for (int line = 0; line < kLines; ++line) logger.info("thread {} line {}", t, line);
      });
    }
  }
  std::vector<int> next(kThreads, 0);
  std::istringstream lines(Contents(file));
  int written = 0;
  for (std::string line; std::getline(lines, line); ++written) {
    int thread = -1, number = -1;
    ASSERT_EQ(std::sscanf(line.c_str(), "thread %d line %d", &thread, &number), 2) << line;
    ASSERT_TRUE(thread >= 0 && thread < kThreads) << line;
    EXPECT_EQ(number, next[thread]++) << line;
  }
  EXPECT_EQ(written, kThreads * kLines);
  std::fclose(file);
}

}  // namespace
}  // namespace engine
