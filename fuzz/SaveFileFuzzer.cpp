// Save.save as it comes from the disk: a record decodes, or is refused with SaveFormatError; a
// decoded one encodes back to the same bytes and answers what a run asks of it.
#include "engine/core/Application.h"
#include "engine/resources/ResourcePath.h"
#include "fuzz/support/FuzzSupport.h"
#include "progression/PlayerStatsSave.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vorn_fuzz::SilenceLog();
  engine::resources::SetContentDirectory(VORN_CONTENT_DIR);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::Application app;  // the upgrade assets the record names
  const std::string bytes = vorn_fuzz::Text(data, size);
  PlayerStats stats;
  try {
    stats = PlayerStatsSave::Decode(bytes);
  } catch (const SaveFormatError&) {
    return 0;
  }
  vorn_fuzz::Require(PlayerStatsSave::Encode(stats) == bytes, "a decoded record encodes back");
  stats.FightMultiplyer();
  stats.ExtraBeerLength();
  stats.ExtraShavaLength();
  stats.ExtraShavaMultiplier();
  stats.TrickEnabled(0);
  return 0;
}
