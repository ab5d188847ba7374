#include "bench/load/LoadConnection.h"

#include <openssl/x509v3.h>

#include <algorithm>
#include <boost/asio/connect.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

namespace leaderboard_load {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;

double Milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

}  // namespace

LoadConnection::LoadConnection(asio::io_context& loop, asio::ssl::context& tls, std::string host,
                               std::string port)
    : _loop(loop), _tls(tls), _host(std::move(host)), _port(std::move(port)), _timer(loop) {}

void LoadConnection::Run(NextRequest next, std::function<void()> done) {
  _next = std::move(next);
  _done = std::move(done);
  SendNext();
}

// Connects again whenever the server has ended the connection (it does after so many requests);
// the handshake then counts in the time of the request that waited for it.
void LoadConnection::Connect() {
  _stream.emplace(_loop, _tls);
  _buffer.clear();
  SSL* ssl = _stream->native_handle();
  X509_VERIFY_PARAM* check = SSL_get0_param(ssl);
  if (X509_VERIFY_PARAM_set1_ip_asc(check, _host.c_str()) != 1) {
    X509_VERIFY_PARAM_set1_host(check, _host.c_str(), 0);
    SSL_set_tlsext_host_name(ssl, _host.c_str());
  }
  _stream->set_verify_mode(asio::ssl::verify_peer);
  asio::ip::tcp::resolver resolver(_loop);
  error_code error;
  const auto endpoints = resolver.resolve(_host, _port, error);
  if (!error) asio::connect(_stream->next_layer(), endpoints, error);
  if (!error) _stream->next_layer().set_option(asio::ip::tcp::no_delay(true), error);
  if (error) return OnAnswer(error);
  _stream->async_handshake(asio::ssl::stream_base::client,
                           [self = shared_from_this()](const error_code& failed) {
                             if (failed) return self->OnAnswer(failed);
                             self->_connected = true;
                             self->Send();
                           });
}

void LoadConnection::SendNext() {
  _freeAt = Clock::now();
  _due = _next();
  if (!_due) return Finish();
  if (_due->at <= Clock::now()) return Begin();
  _timer.expires_at(_due->at);
  _timer.async_wait([self = shared_from_this()](const error_code&) { self->Begin(); });
}

void LoadConnection::Begin() {
  _sentAt = Clock::now();
  if (!_connected) return Connect();
  Send();
}

void LoadConnection::Send() {
  http::async_write(
      *_stream, _due->request, [self = shared_from_this()](const error_code& error, size_t) {
        if (error) return self->OnAnswer(error);
        self->_answer = {};
        http::async_read(*self->_stream, self->_buffer, self->_answer,
                         [self](const error_code& failed, size_t) { self->OnAnswer(failed); });
      });
}

void LoadConnection::OnAnswer(const error_code& error) {
  const auto now = Clock::now();
  const bool ok = !error && _answer.result_int() == _due->expectedStatus;
  if (error) _answer = {};
  if (_due->timed) {
    _samples.push_back(
        {Milliseconds(now - _due->at), Milliseconds(_sentAt - _due->at), _due->upload, ok});
  }
  if (error || !_answer.keep_alive()) {
    error_code ignored;
    if (_stream) _stream->next_layer().close(ignored);
    _connected = false;
  }
  if (!ok && !_due->timed) ++_untimedFailures;
  SendNext();
}

void LoadConnection::Finish() {
  _done();  // the connection stays open for the next phase
}

}  // namespace leaderboard_load
