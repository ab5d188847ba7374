// Client text made safe to put in a log line: whatever a client sends stays on its one line.
#pragma once

#include <string>
#include <string_view>

namespace leaderboard_server {

// Control characters and DEL become "\xNN" and a backslash "\\", so a forged line or a terminal
// escape cannot come through, and no escape written by the client reads as one of ours.
std::string EscapedForLog(std::string_view text);

// A player's address as log lines show it: its first three characters, escaped, then "******",
// as the game shows it; the whole address stays with the results and never goes to the log.
std::string MaskedForLog(std::string_view email);

}  // namespace leaderboard_server
