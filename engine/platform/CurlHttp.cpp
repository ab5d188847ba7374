/*
 * Runs HTTP requests on one libcurl multi handle without blocking the caller. Send checks a
 * request, configures a Transfer and adds it to the multi handle; a request that cannot start goes
 * to _refused with a ready response. Poll lets curl make progress, turns finished transfers into
 * responses and then calls the callbacks. Nothing advances between polls, so the owner has to keep
 * calling Poll. Failures reach the callback as an HttpFailure with a text, except that libcurl
 * failing to create a handle throws.
 */
#include "engine/platform/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/BuildVersion.h"
#include "engine/platform/HttpRequestRules.h"

namespace engine {
namespace {

// Covers only how the transfer itself went. An HTTP status such as 404 still arrives as CURLE_OK
// and so gives None.
HttpFailure Classify(CURLcode code) {
  switch (code) {
    case CURLE_OK:
      return HttpFailure::None;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return HttpFailure::BadUrl;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return HttpFailure::HostNotFound;
    case CURLE_COULDNT_CONNECT:
      return HttpFailure::CouldNotConnect;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpFailure::Timeout;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
      return HttpFailure::UntrustedCertificate;
    case CURLE_SSL_CONNECT_ERROR:
      return HttpFailure::TlsFailed;
    default:
      return HttpFailure::Transport;
  }
}

// Filled by AppendBody during a transfer. The stored bytes never exceed limit, and overflowed
// records that a chunk was turned away.
struct ResponseBody {
  std::string bytes;
  std::size_t limit = 0;
  bool overflowed = false;
};

// Returning less than was given makes curl abort the transfer: an endless body stops at the cap.
size_t AppendBody(char* data, size_t size, size_t count, void* target) {
  auto& body = *static_cast<ResponseBody*>(target);
  // Comparing with the room left avoids adding sizes that could wrap, and the subtraction cannot
  // go below zero because bytes never passes limit. With a limit of 10 and 8 bytes held, a chunk
  // of 3 is more than 2 and is dropped whole.
  if (size * count > body.limit - body.bytes.size()) {
    body.overflowed = true;
    return 0;
  }
  body.bytes.append(data, size * count);
  return size * count;
}

void InitializeCurlOnce() {
  static std::once_flag once;
  // If the initialisation throws, call_once leaves the flag unset and the next CurlHttp tries
  // again.
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      throw std::runtime_error("libcurl could not be initialised");
    }
  });
}

}  // namespace

// Owns whatever curl points into while the request runs: the header list, the body, the error
// buffer and the response. It is held by unique_ptr so that these addresses stay fixed when the
// map changes.
struct CurlHttp::Transfer {
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  std::string requestBody;
  ResponseBody responseBody;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  HttpCallback callback;

  ~Transfer() {
    // The easy handle goes first because it still refers to the header list.
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  void AddHeader(const std::string& line) { headers = curl_slist_append(headers, line.c_str()); }

  void Configure(const HttpRequest& request) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are not followed; Finish reports their target in location, and the caller decides
    // whether to send again.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (request.caFile) {
      curl_easy_setopt(easy, CURLOPT_CAINFO, request.caFile->c_str());
      // With the certificate directory unset as well, the request's own file replaces the default
      // authorities instead of adding to them.
      curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(request.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeout.count()));
    // Keeps curl from using signals for timeouts, which would affect the whole process and its
    // other threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT,
                     ("vorn-chase/" + std::string(BuildVersion())).c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    responseBody.limit = request.maxResponseBytes;
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &responseBody);
    ConfigureMethod(request);
    for (const HttpHeader& header : request.headers) {
      // "Name;" is curl's way to send a header with an empty value.
      AddHeader(header.value.empty() ? header.name + ";" : header.name + ": " + header.value);
    }
    // Without these, curl would add a form Content-Type and a 100-continue wait of its own.
    if (!HasHeader(request, "Content-Type")) AddHeader("Content-Type:");
    if (!HasHeader(request, "Expect")) AddHeader("Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  }

  void ConfigureMethod(const HttpRequest& request) {
    const std::string& method = request.method;
    // NOBODY makes curl send HEAD and expect no response body. A body in the request is not sent.
    if (method == "HEAD") {
      curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
      return;
    }
    // POST, PUT and PATCH take this path even with an empty body, so they go out with a length of
    // zero.
    bool sendsBody =
        !request.body.empty() || method == "POST" || method == "PUT" || method == "PATCH";
    if (!sendsBody) {
      if (method != "GET") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
      return;
    }
    // Curl keeps the POSTFIELDS pointer without copying the data, so the bytes must live in the
    // Transfer and not in the request, which ends with Send. The explicit size lets the body
    // contain zero bytes.
    requestBody = request.body;
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, requestBody.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(requestBody.size()));
    // POSTFIELDS already selects POST; for other methods only the name on the request line is
    // replaced.
    if (method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
  }

  HttpResponse Finish(CURLcode code) {
    HttpResponse response;
    // Overflow is tested first because curl reports the aborted write as a general write error,
    // which Classify would turn into Transport.
    response.failure = responseBody.overflowed ? HttpFailure::TooLarge : Classify(code);
    if (response.failure == HttpFailure::TooLarge) {
      response.error = fmt::format("{}: the body went past {} bytes", Summary(response.failure),
                                   responseBody.limit);
    } else if (response.failure == HttpFailure::None) {
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      response.status = static_cast<int>(status);
      response.body = std::move(responseBody.bytes);
      char* location = nullptr;
      if (curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location)
        response.location = location;
    } else {
      // Curl does not fill the buffer for every error, so an empty one falls back to the general
      // text for the code.
      std::string_view detail = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
      response.error = fmt::format("{}: {}", Summary(response.failure), detail);
    }
    return response;
  }
};

CurlHttp::CurlHttp() {
  InitializeCurlOnce();
  _multi = curl_multi_init();
  if (!_multi) throw std::runtime_error("libcurl could not create a transfer set");
}

CurlHttp::~CurlHttp() {
  if (!_transfers.empty() || !_refused.empty()) {
    Log::Warningf("{} HTTP requests dropped unfinished", InFlight());
  }
  // Each easy handle must leave the multi handle before its Transfer cleans it up, and the multi
  // handle goes last. The callbacks of dropped requests are not called.
  for (auto& [easy, transfer] : _transfers) curl_multi_remove_handle(_multi, easy);
  _transfers.clear();
  curl_multi_cleanup(_multi);
}

// A refusal is queued and not reported here, so a callback runs only from Poll and never inside
// the caller's Send.
void CurlHttp::Send(HttpRequest request, HttpCallback callback) {
  if (std::string problem = ProblemWith(request); !problem.empty()) {
    HttpResponse response;
    response.failure = HttpFailure::BadRequest;
    response.error = fmt::format("{}: {}", Summary(HttpFailure::BadRequest), problem);
    _refused.push_back({std::move(response), std::move(callback)});
    return;
  }
  auto transfer = std::make_unique<Transfer>();
  if (!transfer->easy) throw std::runtime_error("libcurl could not create a transfer");
  transfer->Configure(request);
  transfer->callback = std::move(callback);
  CURLMcode added = curl_multi_add_handle(_multi, transfer->easy);
  if (added != CURLM_OK) {
    HttpResponse response;
    response.failure = HttpFailure::Transport;
    response.error =
        fmt::format("{}: {}", Summary(HttpFailure::Transport), curl_multi_strerror(added));
    _refused.push_back({std::move(response), std::move(transfer->callback)});
    return;
  }
  // The handle is read before the move, since the transfer pointer is empty afterwards. Poll finds
  // the transfer again by this key.
  void* key = transfer->easy;
  _transfers.emplace(key, std::move(transfer));
}

void CurlHttp::Poll() {
  // A callback that polls again would finish transfers out from under this loop.
  if (_polling) return;
  _polling = true;
  std::vector<std::pair<HttpResponse, HttpCallback>> finished;
  // Taking the whole list leaves _refused empty for new entries, and refusals are delivered ahead
  // of transfers that finish in the same poll.
  for (Refused& refused : std::exchange(_refused, {})) {
    finished.emplace_back(std::move(refused.response), std::move(refused.callback));
  }
  int running = 0;
  curl_multi_perform(_multi, &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    auto found = _transfers.find(message->easy_handle);
    if (found == _transfers.end()) continue;
    curl_multi_remove_handle(_multi, message->easy_handle);
    HttpResponse response = found->second->Finish(message->data.result);
    finished.emplace_back(std::move(response), std::move(found->second->callback));
    _transfers.erase(found);
  }
  // Cleared before the callbacks, so each may call Send or Poll again. That changes only the
  // members, while this loop walks its own local list, whose transfers have already left
  // _transfers.
  _polling = false;
  for (auto& [response, callback] : finished) {
    if (callback) callback(response);
  }
}

}  // namespace engine
