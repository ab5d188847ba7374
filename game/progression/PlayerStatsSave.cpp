/*
 * Converts the player record to bytes and back. Encode builds the payload first and then wraps it
 * in header and checksum. Decode goes the other way: it proves the frame intact before it reads a
 * field, then checks each upgrade against the known assets. Problems in the bytes are thrown as
 * SaveFormatError, so a caller gets a complete record or none.
 */
#include "game/progression/PlayerStatsSave.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>

#include "game/progression/UpgradeAsset.h"
#include "game/progression/UpgradeAssets.h"

namespace {

constexpr std::string_view kMagic = "VRNS";
// Magic, version and payload size, in that order.
constexpr size_t kHeaderSize = 4 + 2 + 4;
constexpr size_t kChecksumSize = 4;
constexpr int32_t kMaxUpgrades = 1024;  // far above any real list; guards a hostile count

// Standard reflected CRC-32; the table of per-byte remainders is built once, on the first call.
uint32_t Crc32(std::string_view data) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : data) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

class Writer {
 public:
  void U16(uint16_t v) { Bytes(v, 2); }
  void U32(uint32_t v) { Bytes(v, 4); }
  void I32(int32_t v) { Bytes(static_cast<uint32_t>(v), 4); }
  void Raw(std::string_view s) { out.append(s); }
  std::string out;

 private:
  void Bytes(uint32_t v, int count) {
    // Lowest byte first, whatever the machine's own order: U16(0x0102) appends 02, then 01.
    for (int i = 0; i < count; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  }
};

class Reader {
 public:
  explicit Reader(std::string_view data) : _data(data) {}
  uint32_t U32() { return static_cast<uint32_t>(Bytes(4)); }
  uint16_t U16() { return static_cast<uint16_t>(Bytes(2)); }
  int32_t I32() { return static_cast<int32_t>(U32()); }
  bool AtEnd() const { return _at == _data.size(); }

 private:
  uint64_t Bytes(int count) {
    // Checked before the loop, so a short record throws without a read past the view.
    if (_at + count > _data.size()) throw SaveFormatError("the record ends early");
    uint64_t v = 0;
    // The unsigned char cast keeps bytes from 0x80 up from being sign-extended over the higher
    // bits.
    for (int i = 0; i < count; ++i)
      v |= static_cast<uint64_t>(static_cast<unsigned char>(_data[_at++])) << (8 * i);
    return v;
  }
  std::string_view _data;
  size_t _at = 0;
};

}  // namespace

// The field order must match the reads in Decode. Two upgrades make a payload of 5 * 4 + 2 * 8 =
// 36 bytes and a file of 50.
std::string PlayerStatsSave::Encode(const PlayerStats& stats) {
  Writer payload;
  payload.I32(stats.currentScore);
  payload.I32(static_cast<int32_t>(stats.Upgrades.size()));
  for (const UpgradeInstance& upgrade : stats.Upgrades) {
    payload.I32(upgrade.upgradeId);
    payload.I32(upgrade.lvl);
  }
  payload.I32(stats.stars);
  payload.I32(stats.bestResult);
  payload.I32(stats.overallResult);

  Writer file;
  file.Raw(kMagic);
  file.U16(kVersion);
  file.U32(static_cast<uint32_t>(payload.out.size()));
  file.Raw(payload.out);
  file.U32(Crc32(payload.out));
  return file.out;
}

PlayerStats PlayerStatsSave::Decode(std::string_view bytes) {
  std::vector<size_t> levelsById;
  // All() is in id order, so the position in this vector is the upgrade's id.
  for (const auto& upgrade : UpgradeAssets::All()) levelsById.push_back(upgrade->Levels.size());
  return Decode(bytes, levelsById);
}

PlayerStats PlayerStatsSave::Decode(std::string_view bytes, const std::vector<size_t>& levelsById) {
  // With at least 14 bytes present, the fixed offsets used for the header are within range.
  if (bytes.size() < kHeaderSize + kChecksumSize) throw SaveFormatError("the file is too short");
  if (bytes.substr(0, 4) != kMagic) throw SaveFormatError("not a save file");
  Reader header(bytes.substr(4, kHeaderSize - 4));
  const uint16_t version = header.U16();
  if (version != kVersion) throw SaveFormatError("unknown save version " + std::to_string(version));
  const uint32_t size = header.U32();
  // An exact match is required, so both cut-off files and files with extra bytes are refused; it
  // also keeps the two substr calls below in range.
  if (bytes.size() != kHeaderSize + size + kChecksumSize)
    throw SaveFormatError("the file size does not match its header");
  const std::string_view payload = bytes.substr(kHeaderSize, size);
  Reader checksum(bytes.substr(kHeaderSize + size));
  if (checksum.U32() != Crc32(payload)) throw SaveFormatError("the checksum does not match");

  Reader in(payload);
  PlayerStats stats;
  stats.currentScore = in.I32();
  const int32_t count = in.I32();
  // The count is checked before it drives the loop.
  if (count < 0 || count > kMaxUpgrades) throw SaveFormatError("bad upgrade count");
  for (int32_t i = 0; i < count; ++i) {
    UpgradeInstance upgrade;
    upgrade.upgradeId = in.I32();
    upgrade.lvl = in.I32();
    // Ids and levels index the assets' lists later on.
    if (upgrade.upgradeId < 0 || static_cast<size_t>(upgrade.upgradeId) >= levelsById.size())
      throw SaveFormatError(fmt::format("upgrade {} has unknown id {}", i, upgrade.upgradeId));
    // A level equal to the size is valid and means fully bought: with 3 levels, 0 to 3 pass and 4
    // throws.
    if (upgrade.lvl < 0 || static_cast<size_t>(upgrade.lvl) > levelsById[upgrade.upgradeId])
      throw SaveFormatError(fmt::format("upgrade {} has level {} of {}", upgrade.upgradeId,
                                        upgrade.lvl, levelsById[upgrade.upgradeId]));
    stats.Upgrades.push_back(std::move(upgrade));
  }
  stats.stars = in.I32();
  stats.bestResult = in.I32();
  stats.overallResult = in.I32();
  if (!in.AtEnd()) throw SaveFormatError("unexpected bytes after the record");
  // Entries read from the file have no owner yet, and LvlUp would dereference a null pointer. If
  // the return moves the record, the move constructor redirects them again.
  stats.AdoptUpgrades();
  return stats;
}
