// Where a request ends in the bytes a connection has buffered, found by HTTP's framing (lengths,
// chunks) before anything of it is answered, within the connection's limits: a header block past
// its bytes or lines, or a body past its wire bytes, is cut short there and answered as it is.
#pragma once

#include "apps/leaderboard-server/ConnectionLimits.h"

#include <httplib.h>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace leaderboard_server {

// Whether a request, by its method and headers, is answered without reading its body.
using AnsweredBeforeBody = std::function<bool(const httplib::Request& headers)>;

class RequestFrame {
 public:
  enum class Found {
    kMore,      // the request goes on past the bytes buffered
    kWhole,     // the request ends within them
    kCutShort,  // answered from its first `size` bytes; what follows is never read
  };
  struct Scan {
    Found found;
    size_t size = 0;  // bytes of the request, from its first
  };

  // Both must outlive the frame.
  RequestFrame(const ConnectionLimits& limits, const AnsweredBeforeBody& answeredBeforeBody);

  // `buffered` holds the bytes from the request's first on, those of the scan before included.
  Scan Look(std::string_view buffered);
  // True once, when the headers asked for "100 Continue" and the body is wanted but not here yet.
  bool TakeContinue();
  // True for a GET or HEAD whose headers were read whole.
  bool IsRead() const;
  // Starts over for the next request.
  void Reset();

 private:
  Scan LookAtHeaders(std::string_view buffered);
  Scan LookAtBody(std::string_view buffered);
  bool BodyNotWanted() const;

  const ConnectionLimits& _limits;
  const AnsweredBeforeBody& _answeredBeforeBody;
  std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> _parser;
  size_t _headerSize = 0;  // 0 until the header block is whole
  size_t _parsed = 0;      // bytes the parser has taken
  bool _continueDue = false;
};

}  // namespace leaderboard_server
