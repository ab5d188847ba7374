// Entry point of every test binary. Information lines stay off the console; tests read what was
// logged through engine::LogCapture.
#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
  return RUN_ALL_TESTS();
}
