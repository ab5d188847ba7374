/*
 * Reduces both values to SHA-256 digests, so CRYPTO_memcmp gets two inputs of the same fixed
 * length.
 */
#include "apps/leaderboard-server/TokenCheck.h"

#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <array>

namespace leaderboard_server {
namespace {

std::array<unsigned char, SHA256_DIGEST_LENGTH> Digest(std::string_view text) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
  return digest;
}

}  // namespace

bool TokenMatches(std::string_view given, std::string_view expected) {
  const auto a = Digest(given), b = Digest(expected);
  // An empty `expected` matches nothing, not even an empty `given`, whose digest would be equal.
  return !expected.empty() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace leaderboard_server
