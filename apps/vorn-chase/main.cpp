// The game executable: the desktop window, offscreen screenshots and headless runs.
#include <variant>

#include "apps/vorn-chase/AppOptions.h"
#include "apps/vorn-chase/GameLauncher.h"

int main(int argc, char** argv) {
  auto parsed = vorn_app::ParseOptions(argc, argv);
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
  return vorn_app::RunGame(std::get<vorn_app::AppOptions>(parsed));
}
