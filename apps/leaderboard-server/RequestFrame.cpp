/*
 * Feeds the buffered bytes of one request to a Beast parser and reports how far the request
 * reaches. Look works on the header block until _headerSize is set, then on the body, and one call
 * can do both. _parsed remembers what the parser has taken, so a caller passes the same bytes
 * again with new ones behind them, and calls Reset before the next request.
 */
#include "apps/leaderboard-server/RequestFrame.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace leaderboard_server {
namespace {

namespace http = boost::beast::http;

// The first `limit` bytes of `text` cut after its `lines`th line end, if it has that many.
size_t WithinLines(std::string_view text, size_t lines, size_t limit) {
  size_t end = std::min(text.size(), limit);
  // With `lines` 2 and `limit` 10, "a\nb\nc" gives 4, just past the second line end.
  for (size_t at = 0, seen = 0; at < end; ++at) {
    if (text[at] == '\n' && ++seen == lines) return at + 1;
  }
  return end;
}

}  // namespace

RequestFrame::RequestFrame(const ConnectionLimits& limits,
                           const AnsweredBeforeBody& answeredBeforeBody)
    : _limits(limits), _answeredBeforeBody(answeredBeforeBody) {
  Reset();
}

void RequestFrame::Reset() {
  // A Beast parser reads one message only, so each request gets a new one.
  _parser.emplace();
  _parser->header_limit(static_cast<std::uint32_t>(_limits.maxHeaderBytes));
  // The wire bytes are what is limited, below.
  _parser->body_limit(std::numeric_limits<std::uint64_t>::max());
  // Stops the put that completes the headers from running on into the body, so _parsed is then
  // exactly the header size.
  _parser->eager(false);
  _headerSize = _parsed = 0;
  _continueDue = false;
}

RequestFrame::Scan RequestFrame::Look(std::string_view buffered) {
  return _headerSize == 0 ? LookAtHeaders(buffered) : LookAtBody(buffered);
}

bool RequestFrame::TakeContinue() {
  return std::exchange(_continueDue, false);
}

bool RequestFrame::IsRead() const {
  if (_headerSize == 0) return false;
  const http::verb method = _parser->get().method();
  return method == http::verb::get || method == http::verb::head;
}

RequestFrame::Scan RequestFrame::LookAtHeaders(std::string_view buffered) {
  const size_t allowed = WithinLines(buffered, _limits.maxHeaderLines, _limits.maxHeaderBytes);
  boost::beast::error_code error;
  _parsed += _parser->put(boost::asio::buffer(buffered.data(), allowed), error);
  if (error == http::error::need_more) {
    // Past a limit the library gets what fits, fails to read the rest and answers 400.
    const bool limitReached = allowed < buffered.size() || allowed == _limits.maxHeaderBytes ||
                              std::count(buffered.begin(), buffered.begin() + allowed, '\n') >=
                                  static_cast<long>(_limits.maxHeaderLines);
    return limitReached ? Scan{Found::kCutShort, allowed} : Scan{Found::kMore};
  }
  // A request the parser cannot frame is the library's to answer, as far as it is here.
  if (error) return {Found::kCutShort, buffered.size()};
  _headerSize = _parsed;
  if (_parser->is_done()) return {Found::kWhole, _headerSize};
  if (BodyNotWanted()) return {Found::kCutShort, _headerSize};
  _continueDue = boost::beast::iequals(_parser->get()[http::field::expect], "100-continue");
  // LookAtBody calls put once a look, so that one call has to go on through all the bytes it is
  // given.
  _parser->eager(true);
  return LookAtBody(buffered);
}

RequestFrame::Scan RequestFrame::LookAtBody(std::string_view buffered) {
  // With 200 header bytes, a body limit of 1000 and 1500 bytes buffered, the parser sees nothing
  // past the first 1200.
  const size_t allowed = std::min(buffered.size(), _headerSize + _limits.maxBodyWireBytes);
  boost::beast::error_code error;
  _parsed += _parser->put(boost::asio::buffer(buffered.data() + _parsed, allowed - _parsed), error);
  // Tested before the limit, so a body that ends exactly on it still counts as whole. Bytes past
  // _parsed are not this request's.
  if (!error && _parser->is_done()) {
    _continueDue = false;
    return {Found::kWhole, _parsed};
  }
  if (error && error != http::error::need_more) return {Found::kCutShort, buffered.size()};
  if (allowed == _headerSize + _limits.maxBodyWireBytes) return {Found::kCutShort, allowed};
  return {Found::kMore};
}

bool RequestFrame::BodyNotWanted() const {
  const auto length = _parser->content_length();
  if (length && *length > _limits.maxBodyWireBytes) return true;
  const auto& header = _parser->get();
  // Only the method and headers are filled in, so the callback can judge by nothing else.
  httplib::Request request;
  request.method = std::string(header.method_string());
  for (const auto& field : header) {
    request.headers.emplace(std::string(field.name_string()), std::string(field.value()));
  }
  return _answeredBeforeBody(request);
}

}  // namespace leaderboard_server
