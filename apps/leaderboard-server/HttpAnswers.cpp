/*
 * Runs one buffered request through httplib's request processing without a socket. BufferedStream
 * feeds it the request's bytes and collects what it writes; Answer then tidies the collected text
 * and decides whether the connection must end after it.
 */
#include "apps/leaderboard-server/HttpAnswers.h"

#include <algorithm>
#include <cstring>

namespace leaderboard_server {
namespace {

constexpr std::string_view kHeadersEnd = "\r\n\r\n";
constexpr std::string_view kCloseHeader = "\r\nConnection: close\r\n";
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

// One buffered request in, its answer out; nothing here waits.
class BufferedStream final : public httplib::Stream {
 public:
  // Keeps only a view and references, so the request bytes, peer and answer must outlive the
  // stream.
  BufferedStream(std::string_view request, const PeerAddress& peer, std::string& answer)
      : _request(request), _peer(peer), _answer(answer) {}

  bool is_readable() const override { return _read < _request.size(); }
  bool is_writable() const override { return true; }
  ssize_t read(char* ptr, size_t size) override {
    const size_t count = std::min(size, _request.size() - _read);
    // Running out of bytes is a failed read, not a wait, so a request cut short cannot block the
    // thread.
    if (count == 0) return -1;
    std::memcpy(ptr, _request.data() + _read, count);
    _read += count;
    return static_cast<ssize_t>(count);
  }
  ssize_t write(const char* ptr, size_t size) override {
    _answer.append(ptr, size);
    return static_cast<ssize_t>(size);
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = _peer.ip;
    port = _peer.port;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    ip.clear();
    port = 0;
  }
  socket_t socket() const override { return INVALID_SOCKET; }

 private:
  std::string_view _request;
  size_t _read = 0;
  const PeerAddress& _peer;
  std::string& _answer;
};

// Whether the header block of `answer` closes the connection.
bool AsksToClose(std::string_view answer) {
  // Keeping two bytes past the match retains the last header's line end, which kCloseHeader needs
  // to match there; the body is never searched.
  const size_t end = answer.find(kHeadersEnd);
  return answer.substr(0, end == std::string_view::npos ? answer.size() : end + 2)
             .find(kCloseHeader) != std::string_view::npos;
}

}  // namespace

HttpAnswer HttpAnswers::Answer(const BufferedRequest& request, const PeerAddress& peer) {
  HttpAnswer answer;
  BufferedStream stream(request.bytes, peer, answer.bytes);
  bool clientCloses = false;
  const bool answered = process_request(stream, request.last, clientCloses, {});
  // The client already has its 100 Continue from the connection, so a second one is removed.
  if (request.continueSent && std::string_view(answer.bytes).starts_with(kContinue)) {
    answer.bytes.erase(0, kContinue.size());
  }
  // A 100 Continue still in front is skipped, as its blank line would pass for the end of the real
  // headers.
  answer.endsConnection =
      !answered || request.cutShort || request.last || clientCloses ||
      AsksToClose(std::string_view(answer.bytes)
                      .substr(answer.bytes.starts_with(kContinue) ? kContinue.size() : 0));
  return answer;
}

// The header is enough: AsksToClose finds it in the finished answer and endsConnection follows.
void CloseAfterAnswer(httplib::Response& response) {
  response.set_header("Connection", "close");
}

}  // namespace leaderboard_server
