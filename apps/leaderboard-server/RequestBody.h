// Reads a request's body through the library's content reader, which undoes gzip, deflate and
// brotli and takes chunked bodies: the reading stops as soon as the decoded bytes pass the cap, so
// neither a long chunked body nor a small compressed one that inflates is ever held whole.
#pragma once

#include <httplib.h>

#include <string>

namespace leaderboard_server {

// A result record is well under a hundred bytes.
constexpr size_t kMaxBodyBytes = 16 * 1024;

// The body, "" for a request that declares none; throws Refusal (413 past the cap, 415 for a
// coding other than those, 400 for a body that cannot be read or decoded), each ending the
// connection.
std::string ReadBody(const httplib::Request& request, const httplib::ContentReader& content);

}  // namespace leaderboard_server
