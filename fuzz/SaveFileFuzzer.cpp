// Save.save as it comes from the disk: a record decodes and fits the upgrade assets, or is refused
// with SaveFormatError; an accepted one encodes back to the same bytes and answers what a run
// asks of it. Each input is
// read twice: as a whole file, and as the payload of a file whose header and checksum fit it, so
// that mutations reach the record itself rather than stopping at the checksum.
#include <zlib.h>

#include "engine/core/Application.h"
#include "fuzz/support/FuzzSupport.h"
#include "game/progression/PlayerStatsSave.h"

namespace {

void Append(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::string FileAround(const std::string& payload) {
  std::string file = "VRNS";
  Append(file, PlayerStatsSave::kVersion, 2);
  Append(file, static_cast<uint32_t>(payload.size()), 4);
  file += payload;
  Append(file, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(payload.data()),
                                           static_cast<uInt>(payload.size()))),
         4);
  return file;
}

void Check(const std::string& bytes) {
  PlayerStats stats;
  try {
    stats = PlayerStatsSave::Decode(bytes);
  } catch (const SaveFormatError&) {
    return;
  }
  vorn_fuzz::Require(PlayerStatsSave::Encode(stats) == bytes, "a decoded record encodes back");
  stats.FightMultiplyer();
  stats.ExtraBeerLength();
  stats.ExtraShavaLength();
  stats.ExtraShavaMultiplier();
  stats.TrickEnabled(0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::Application app;  // the upgrade assets the record names
  const std::string input = vorn_fuzz::Text(data, size);
  Check(input);
  Check(FileAround(input));
  return 0;
}
