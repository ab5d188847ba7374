// Preloaded into the game by the end-to-end tests to kill it at a chosen file write. Every write
// of the game ends with the rename of a temporary (".tmp-") over its file; this counts those
// renames and kills the process with SIGKILL right after the one numbered by the environment
// variable VORN_TEST_KILL_AFTER_WRITE. With VORN_TEST_WRITE_LOG set, it appends a line for each
// write to that file: its number, the file written and 1 when the file now holds a pending result.
#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

bool HoldsPendingResult(const char* path) {
  FILE* file = fopen(path, "rb");
  if (!file) return false;
  char buffer[1 << 16];
  const size_t read = fread(buffer, 1, sizeof buffer - 1, file);
  fclose(file);
  buffer[read] = '\0';
  return strstr(buffer, "\"pending_email\"") != nullptr;
}

void Note(long write, const char* to) {
  const char* logPath = getenv("VORN_TEST_WRITE_LOG");
  if (!logPath) return;
  FILE* log = fopen(logPath, "a");
  if (!log) return;
  const char* slash = strrchr(to, '/');
  fprintf(log, "%ld %s %d\n", write, slash ? slash + 1 : to, HoldsPendingResult(to) ? 1 : 0);
  fclose(log);
}

}  // namespace

extern "C" int rename(const char* from, const char* to) {
  using Rename = int (*)(const char*, const char*);
  static const Rename real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
  static long writes = 0;
  const int result = real(from, to);
  if (result != 0 || !strstr(from, ".tmp-")) return result;
  ++writes;
  Note(writes, to);
  const char* killAfter = getenv("VORN_TEST_KILL_AFTER_WRITE");
  if (killAfter && atol(killAfter) == writes) raise(SIGKILL);
  return result;
}
