/*
 * Masks log lines in two passes: the known secrets are replaced first, then whatever reads as an
 * e-mail address is shortened. The secrets are fixed at construction, so a changed credential
 * needs a new mask.
 */
#include "game/leaderboard/LogMask.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace {

// Characters that end an address in running text; bytes of other scripts belong to it.
bool EndsAddress(char c) {
  return std::string_view(" \t\r\n\"'<>()[]{},;:@").find(c) != std::string_view::npos;
}

void ReplaceAll(std::string& text, std::string_view secret) {
  // The search resumes behind the inserted asterisks, so a secret that itself occurs in them
  // cannot loop forever.
  for (size_t at = text.find(secret); at != std::string::npos;
       at = text.find(secret, at + LogMask::kHiddenSecret.size()))
    text.replace(at, secret.size(), LogMask::kHiddenSecret);
}

}  // namespace

LogMask::LogMask(std::string_view authorization) {
  if (authorization.empty()) return;
  _secrets.emplace_back(authorization);
  const size_t space = authorization.find(' ');
  // "Bearer abc" stores both "Bearer abc" and "abc"; a value that ends at its space adds no empty
  // secret, which would match everywhere.
  if (space != std::string_view::npos && space + 1 < authorization.size())
    _secrets.emplace_back(authorization.substr(space + 1));
}

std::string LogMask::operator()(std::string_view line) const {
  std::string masked(line);
  for (const std::string& secret : _secrets) ReplaceAll(masked, secret);
  return MaskEmails(masked);
}

std::string LogMask::MaskedEmail(const std::string& email) {
  return email.substr(0, engine::Utf8::OffsetOf(email, 3)) + "******";
}

std::string LogMask::MaskEmails(std::string_view text) {
  std::string out;
  size_t copied = 0;
  for (size_t at = text.find('@'); at != std::string_view::npos; at = text.find('@', at + 1)) {
    // Going back stops at `copied`, so text already written out is not used twice.
    size_t begin = at;
    while (begin > copied && !EndsAddress(text[begin - 1])) --begin;
    size_t end = at + 1;
    while (end < text.size() && !EndsAddress(text[end])) ++end;
    // A full stop after the address ends the sentence, not the domain.
    while (end > at + 1 && text[end - 1] == '.') --end;
    const std::string_view domain = text.substr(at + 1, end - at - 1);
    const size_t dot = domain.find('.');
    if (begin == at || dot == std::string_view::npos || dot == 0) continue;
    out.append(text.substr(copied, begin - copied));
    out += MaskedEmail(std::string(text.substr(begin, end - begin)));
    copied = end;
    at = end - 1;
  }
  out.append(text.substr(copied));
  return out;
}
