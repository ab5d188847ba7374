#include "apps/leaderboard-server/ClientConnection.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>

namespace leaderboard_server {
namespace {

namespace asio = boost::asio;
using boost::system::error_code;

constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
// After a last answer the connection reads, and drops, what the client still sends for this long:
// closing with its bytes unread would reset the connection and could destroy the answer on the
// way, before the client has read it.
constexpr std::chrono::seconds kLingerAfterLastAnswer{1};

PeerAddress PeerOf(const asio::ip::tcp::socket& socket) {
  error_code error;
  const auto endpoint = socket.remote_endpoint(error);
  if (error) return {};
  return {endpoint.address().to_string(), endpoint.port()};
}

}  // namespace

ClientConnection::ClientConnection(asio::ip::tcp::socket socket, const ConnectionServices& services,
                                   OpenList& open)
    : _stream(std::move(socket), services.tls),
      _timer(_stream.get_executor()),
      _services(services),
      _open(open),
      _peer(PeerOf(_stream.next_layer())),
      _frame(services.limits, services.answeredBeforeBody) {}

void ClientConnection::Start() {
  _listed = _open.insert(_open.end(), weak_from_this());
  if (_services.stopping) return Close();
  SetDeadline(Clock::now() + _services.limits.handshakeDeadline);
  _stream.async_handshake(asio::ssl::stream_base::server,
                          [self = shared_from_this()](const error_code& error) {
                            if (error) return self->Close();
                            self->_phase = Phase::kWaiting;
                            self->AwaitBytes();
                          });
}

void ClientConnection::StopWhenIdle() {
  if (_phase != Phase::kAnswering && _phase != Phase::kSending && _phase != Phase::kLingering) {
    Close();
  }
}

void ClientConnection::AwaitBytes() {
  if (_phase == Phase::kWaiting) {
    if (_services.stopping) return Close();
    SetDeadline(Clock::now() + _services.answers.KeepAliveTimeout());
  } else {
    SetDeadline(
        std::min(_requestDeadline, Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                      _services.answers.ReadTimeout())));
  }
  _stream.async_read_some(asio::buffer(_readChunk),
                          [self = shared_from_this()](const error_code& error, size_t size) {
                            self->OnBytes(error, size);
                          });
}

void ClientConnection::OnBytes(const error_code& error, size_t size) {
  if (error || _phase == Phase::kClosed) return Close();
  _buffered.append(_readChunk.data(), size);
  if (_phase == Phase::kWaiting) {
    _phase = Phase::kReading;
    _requestDeadline = Clock::now() + _services.limits.requestDeadline;
  }
  FrameRequest();
}

void ClientConnection::FrameRequest() {
  const RequestFrame::Scan scan = _frame.Look(_buffered);
  if (scan.found != RequestFrame::Found::kMore) {
    return Answer(scan.size, scan.found == RequestFrame::Found::kCutShort);
  }
  if (_frame.TakeContinue()) return SendContinue();
  AwaitBytes();
}

// A client that asked for it sends its body only after this, or after a wait of its own.
void ClientConnection::SendContinue() {
  _continueSent = true;
  asio::async_write(_stream, asio::buffer(kContinue),
                    [self = shared_from_this()](const error_code& error, size_t) {
                      if (error || self->_phase == Phase::kClosed) return self->Close();
                      self->AwaitBytes();
                    });
}

void ClientConnection::Answer(size_t size, bool cutShort) {
  _phase = Phase::kAnswering;
  _timer.cancel();  // the store bounds its own waits
  std::string request = _buffered.substr(0, size);
  // What follows a request cut short is not a request; the connection ends after the answer.
  _buffered.erase(0, cutShort ? _buffered.size() : size);
  const bool last = _requestsServed + 1 >= _services.answers.RequestsPerConnection();
  const BufferedRequest framing{.cutShort = cutShort, .last = last, .continueSent = _continueSent};
  if (_services.readsOnLoop && !cutShort && _frame.IsRead()) {
    BufferedRequest whole = framing;
    whole.bytes = request;
    return Send(_services.answers.Answer(whole, _peer));
  }
  // The work guard keeps the loop running while its connection's answer is being made.
  asio::post(_services.workers, [self = shared_from_this(), request = std::move(request), framing,
                                 work = asio::make_work_guard(_stream.get_executor())] {
    HttpAnswer answer;
    try {
      BufferedRequest whole = framing;
      whole.bytes = request;
      answer = self->_services.answers.Answer(whole, self->_peer);
    } catch (const std::exception&) {
      answer = {.bytes = {}, .endsConnection = true};  // out of memory: nothing to say
    }
    asio::post(self->_stream.get_executor(),
               [self, answer = std::move(answer)]() mutable { self->Send(std::move(answer)); });
  });
}

void ClientConnection::Send(HttpAnswer answer) {
  if (answer.bytes.empty()) return Close();
  _phase = Phase::kSending;
  _sending = std::move(answer.bytes);
  SetDeadline(Clock::now() +
              std::chrono::duration_cast<Clock::duration>(_services.answers.WriteTimeout()));
  asio::async_write(_stream, asio::buffer(_sending),
                    [self = shared_from_this(), ends = answer.endsConnection](
                        const error_code& error, size_t) { self->OnSent(error, ends); });
}

void ClientConnection::OnSent(const error_code& error, bool endsConnection) {
  ++_requestsServed;
  if (error || _phase == Phase::kClosed) return Close();
  if (endsConnection || _services.stopping) return Linger();
  NextRequest();
}

void ClientConnection::Linger() {
  _phase = Phase::kLingering;
  error_code ignored;
  _stream.next_layer().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
  SetDeadline(Clock::now() + kLingerAfterLastAnswer);
  DropUnread();
}

void ClientConnection::DropUnread() {
  _stream.next_layer().async_read_some(
      asio::buffer(_readChunk), [self = shared_from_this()](const error_code& error, size_t) {
        if (error || self->_phase == Phase::kClosed) return self->Close();
        self->DropUnread();
      });
}

void ClientConnection::NextRequest() {
  _phase = Phase::kWaiting;
  _sending.clear();
  _frame.Reset();
  _continueSent = false;
  if (_buffered.empty()) return AwaitBytes();
  // The client sent its next request before this answer came: frame it from what is here.
  _phase = Phase::kReading;
  _requestDeadline = Clock::now() + _services.limits.requestDeadline;
  FrameRequest();
}

void ClientConnection::SetDeadline(Clock::time_point deadline) {
  _deadline = deadline;
  _timer.expires_at(deadline);
  _timer.async_wait([self = shared_from_this()](const error_code& error) {
    // A wait that was already due when replaced still runs; the deadline it set has moved.
    if (!error && Clock::now() >= self->_deadline) self->Close();
  });
}

void ClientConnection::Close() {
  if (_phase == Phase::kClosed) return;
  _phase = Phase::kClosed;
  _timer.cancel();
  error_code ignored;
  _stream.next_layer().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  _stream.next_layer().close(ignored);
  _open.erase(_listed);
}

}  // namespace leaderboard_server
