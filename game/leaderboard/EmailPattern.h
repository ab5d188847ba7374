// The e-mail address check of the leaderboard panel: a PCRE2 pattern compiled once, matched
// caselessly with Unicode letters and digits for \w.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class EmailPattern {
 public:
  // No dot first or last in the local part and no two in a row; a quoted local part may hold
  // anything but an unescaped quote, CR or backslash; the domain needs a name of two or more
  // characters and a final part of two or more letters. `$` also matches before a final "\n".
  static constexpr std::string_view kValidEmailPattern =
      R"re(^(?!\.)("([^"\r\\]|\\["\r\\])*"|([-a-z0-9!#$%&'*+/=?^_`{|}~]|(?<!\.)\.)*)(?<!\.)@[a-z0-9][\w\.-]*[a-z0-9]\.[a-z][a-z\.]*[a-z]$)re";

  // Throws std::invalid_argument when `pattern` does not compile.
  explicit EmailPattern(std::string_view pattern = kValidEmailPattern);
  ~EmailPattern();
  EmailPattern(const EmailPattern&) = delete;
  EmailPattern& operator=(const EmailPattern&) = delete;

  // The longest address there is (RFC 5321), in characters, not counting a final line break.
  static constexpr size_t kMaxAddressCharacters = 254;

  // False as well for text that is not valid UTF-8, and, without matching, for text longer than
  // an address can be: a long paste must not cost a backtracking match at every keystroke.
  bool Matches(std::string_view text) const;

 private:
  struct Compiled;
  std::unique_ptr<Compiled> _compiled;
};
