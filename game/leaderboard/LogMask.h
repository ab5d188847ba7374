// What the terminal and vorn.log must not show: e-mail addresses, which it masks as the
// leaderboard panel does, and the leaderboard credential, which it replaces whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class LogMask {
 public:
  static constexpr std::string_view kHiddenSecret = "******";

  // `authorization` is the Authorization header value; its credential after a scheme such as
  // "Bearer " is hidden on its own too.
  explicit LogMask(std::string_view authorization = {});

  std::string operator()(std::string_view line) const;

  // How the leaderboard list shows an address: its first three characters and six asterisks,
  // whatever its length; a shorter address shows whole.
  static std::string MaskedEmail(const std::string& email);
  // Every run of text around an '@' that reads as an address (a domain with a dot) becomes what
  // the leaderboard list shows for it.
  static std::string MaskEmails(std::string_view text);

 private:
  std::vector<std::string> _secrets;  // longest first, so a whole value goes before its part
};
