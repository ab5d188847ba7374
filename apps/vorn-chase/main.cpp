// The game executable: desktop window, offscreen screenshots and headless runs.
#include <cstdio>

int main() {
  std::puts("vorn-chase " VORN_VERSION);
  return 0;
}
