// The save file's encoding of the player record: a versioned little-endian binary record with a
// checksum, so that a torn or foreign file is recognised instead of misread.
//
//   "VRNS" | u16 version | u32 payload size | payload | u32 CRC-32 of the payload
//   payload (version 1): i32 currentScore, i32 upgrade count, (i32 upgradeId, i32 lvl) each,
//                        i32 stars, i32 bestResult, i32 overallResult
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/progression/PlayerStats.h"

class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace PlayerStatsSave {

constexpr unsigned kVersion = 1;

std::string Encode(const PlayerStats& stats);
// Throws SaveFormatError naming what is wrong (size, magic, version, checksum, counts, an upgrade
// the assets do not have or a level beyond its asset's levels). `levelsById[id]` is the number
// of levels of the upgrade asset with that id.
PlayerStats Decode(std::string_view bytes, const std::vector<size_t>& levelsById);
// Checked against the upgrade assets of the content.
PlayerStats Decode(std::string_view bytes);

}  // namespace PlayerStatsSave
