// A font lookup file (Fonts/<name>.json): it reads, or the read stops with one LoadError naming
// the file and the field. Finding the font file itself is left out (it asks fontconfig).
#include "engine/meta/Registry.h"
#include "engine/sdl/FontLookup.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const vorn_fuzz::TempFolder content;
  vorn_fuzz::WriteFile(content.path() / "Fonts/Fuzz.json", vorn_fuzz::Text(data, size));
  try {
    engine::FontLookup::Read(content.path(), "Fuzz");
  } catch (const engine::meta::LoadError&) {
  }
  return 0;
}
