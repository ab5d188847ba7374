#include "apps/leaderboard-server/TlsFrontEnd.h"

#include <fmt/format.h>
#include <openssl/ssl.h>
#include <sched.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>

#include <stdexcept>

namespace leaderboard_server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

// A burst of players finishing a run at once must not overflow the accept queue; the kernel caps
// this at net.core.somaxconn.
constexpr int kListenBacklog = 4096;
// Names this server's sessions in its cache, so a session is resumed only where it was made.
constexpr unsigned char kSessionContext[] = "vorn-leaderboard";
// Requests being answered at once: an upload holds its worker until its group is committed, so
// enough for the uploads of a few commits, and still few enough for two cores.
constexpr size_t kRequestWorkers = 32;
// Out of descriptors, accepting again at once would only spin.
constexpr std::chrono::milliseconds kAcceptRetry{10};

size_t CoresToRunOn() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof cores, &cores) != 0) return 1;
  return std::max(1, CPU_COUNT(&cores));
}

asio::ssl::context TlsContext(const std::filesystem::path& certificate,
                              const std::filesystem::path& key) {
  asio::ssl::context tls(asio::ssl::context::tls_server);
  tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_compression |
                  SSL_OP_NO_SESSION_RESUMPTION_ON_RENEGOTIATION);
  SSL_CTX* native = tls.native_handle();
  SSL_CTX_set_min_proto_version(native, TLS1_1_VERSION);
  if (SSL_CTX_use_certificate_chain_file(native, certificate.c_str()) != 1 ||
      SSL_CTX_use_PrivateKey_file(native, key.c_str(), SSL_FILETYPE_PEM) != 1 ||
      SSL_CTX_check_private_key(native) != 1) {
    throw std::runtime_error(fmt::format("cannot use the certificate {} with the key {}",
                                         certificate.string(), key.string()));
  }
  // A client that comes back resumes its session (a ticket, or an id in the server's cache) and
  // skips the key exchange and certificate of a full handshake.
  SSL_CTX_set_session_cache_mode(native, SSL_SESS_CACHE_SERVER);
  SSL_CTX_set_session_id_context(native, kSessionContext, sizeof kSessionContext - 1);
  SSL_CTX_clear_options(native, SSL_OP_NO_TICKET);
  return tls;
}

}  // namespace

TlsFrontEnd::TlsFrontEnd(const std::filesystem::path& certificate, const std::filesystem::path& key,
                         ConnectionLimits limits, HttpAnswers& answers,
                         const AnsweredBeforeBody& answeredBeforeBody, bool readsOnLoop)
    : _limits(limits),
      _tls(TlsContext(certificate, key)),
      _workers(kRequestWorkers),
      _services{.tls = _tls,
                .limits = _limits,
                .answers = answers,
                .answeredBeforeBody = answeredBeforeBody,
                .workers = _workers,
                .readsOnLoop = readsOnLoop,
                .stopping = _stopping} {
  for (size_t i = CoresToRunOn(); i > 0; --i) _loops.push_back(std::make_unique<Loop>());
}

TlsFrontEnd::~TlsFrontEnd() {
  Stop();
  _workers.join();
}

int TlsFrontEnd::Start(const std::string& address, int port) {
  asio::io_context& first = _loops.front()->context;
  error_code error;
  const auto endpoints = tcp::resolver(first).resolve(address, std::to_string(port),
                                                      tcp::resolver::numeric_service, error);
  if (error || endpoints.empty()) return -1;
  // Address reuse lets a restart take its port back at once; it never lets a second server
  // listen on a port that one holds.
  tcp::acceptor acceptor(first);
  const tcp::endpoint endpoint = endpoints.begin()->endpoint();
  acceptor.open(endpoint.protocol(), error);
  if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
  if (!error) acceptor.bind(endpoint, error);
  if (!error) acceptor.listen(kListenBacklog, error);
  if (error) return -1;
  const int bound = acceptor.local_endpoint().port();
  _acceptor.emplace(std::move(acceptor));
  _acceptRetry.emplace(first);
  AcceptNext();
  for (auto& loop : _loops) {
    loop->thread = std::thread([&context = loop->context] { context.run(); });
  }
  _running = true;
  return bound;
}

void TlsFrontEnd::AcceptNext() {
  Loop& loop = *_loops[_nextLoop++ % _loops.size()];
  _acceptor->async_accept(loop.context, [this, &loop](const error_code& error, tcp::socket socket) {
    if (_stopping || error == asio::error::operation_aborted) return;
    if (error) {
      _acceptRetry->expires_after(kAcceptRetry);
      _acceptRetry->async_wait([this](const error_code& waited) {
        if (!waited && !_stopping) AcceptNext();
      });
      return;
    }
    // Answers go out in one write each; waiting for acknowledgements before sending the next
    // would cost tens of milliseconds a request.
    error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    auto connection = std::make_shared<ClientConnection>(std::move(socket), _services, loop.open);
    asio::post(loop.context, [connection] { connection->Start(); });
    AcceptNext();
  });
}

void TlsFrontEnd::Stop() {
  if (!_running) return;
  _running = false;
  _stopping = true;
  asio::post(_loops.front()->context, [this] {
    error_code ignored;
    _acceptor->close(ignored);
    _acceptRetry->cancel();
  });
  for (auto& loop : _loops) {
    asio::post(loop->context, [&open = loop->open] {
      // Closing takes a connection off the list, so the sweep walks a copy.
      const std::vector<std::weak_ptr<ClientConnection>> connections(open.begin(), open.end());
      for (const auto& weak : connections) {
        if (const auto connection = weak.lock()) connection->StopWhenIdle();
      }
    });
    loop->work.reset();
  }
  for (auto& loop : _loops) loop->thread.join();
}

}  // namespace leaderboard_server
