/*
 * Carries requests through emscripten_fetch and delivers their results from Poll. Send puts a
 * refused request straight into _finished; any other waits in _running under its fetch handle
 * until OnDone passes it to Finish, which builds the response and queues it in _finished.
 * Callbacks therefore run from Poll, not from inside Send.
 */
#include "engine/platform/web/FetchHttp.h"

#include <emscripten/fetch.h>
#include <fmt/format.h>

#include <cstring>
#include <utility>

#include "engine/platform/HttpRequestRules.h"

namespace engine {

// Stays at one heap address from Send to Finish, because the fetch is given raw pointers to it, to
// its header array and to the request's body.
struct FetchHttp::Running {
  FetchHttp* owner = nullptr;
  HttpRequest request;
  HttpCallback callback;
  std::vector<const char*> headers;  // name, value, ..., nullptr; point into request
};

FetchHttp::FetchHttp() = default;

FetchHttp::~FetchHttp() {
  for (auto& [fetch, running] : _running) emscripten_fetch_close(fetch);
}

void FetchHttp::Send(HttpRequest request, HttpCallback callback) {
  std::string problem = ProblemWith(request);
  // requestMethod is a fixed char array, so a method that fills it would leave no room for the
  // terminating null.
  if (problem.empty() && request.method.size() >= sizeof emscripten_fetch_attr_t{}.requestMethod)
    problem = "the method is too long";
  if (!problem.empty()) {
    HttpResponse refused;
    refused.failure = HttpFailure::BadRequest;
    refused.error = fmt::format("{}: {}", Summary(HttpFailure::BadRequest), problem);
    _finished.push_back({std::move(refused), std::move(callback)});
    return;
  }
  auto running = std::make_unique<Running>();
  running->owner = this;
  running->request = std::move(request);
  running->callback = std::move(callback);
  const HttpRequest& sent = running->request;
  for (const HttpHeader& header : sent.headers) {
    running->headers.push_back(header.name.c_str());
    running->headers.push_back(header.value.c_str());
  }
  running->headers.push_back(nullptr);

  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strncpy(attr.requestMethod, sent.method.c_str(), sizeof attr.requestMethod - 1);
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.requestHeaders = running->headers.data();
  attr.requestData = sent.body.empty() ? nullptr : sent.body.data();
  attr.requestDataSize = sent.body.size();
  attr.timeoutMSecs = static_cast<unsigned long>(sent.totalTimeout.count());
  attr.userData = running.get();
  // An HTTP error status such as 404 comes through onerror; with one handler for both, Finish
  // reports it as an answer with status 404, not as a failure.
  attr.onsuccess = &FetchHttp::OnDone;
  attr.onerror = &FetchHttp::OnDone;
  emscripten_fetch_t* fetch = emscripten_fetch(&attr, sent.url.c_str());
  _running.emplace(fetch, std::move(running));
}

void FetchHttp::OnDone(emscripten_fetch_t* fetch) {
  static_cast<Running*>(fetch->userData)->owner->Finish(fetch);
}

void FetchHttp::Finish(emscripten_fetch_t* fetch) {
  auto found = _running.find(fetch);
  if (found == _running.end()) return;
  // Takes ownership before the erase, since the size limit and the callback are still needed
  // below.
  std::unique_ptr<Running> running = std::move(found->second);
  _running.erase(found);
  HttpResponse response;
  if (fetch->status == 0) {
    response.failure = HttpFailure::CouldNotConnect;
    response.error = fmt::format(
        "{}: the browser gave no answer (no connection, the server refused this page's origin, "
        "a time-out or an answer cut off)",
        Summary(response.failure));
  } else if (fetch->numBytes > running->request.maxResponseBytes) {
    // The whole body is already in memory here; the limit decides whether the caller gets it. With
    // a limit of 1000, 1000 bytes pass and 1001 fail.
    response.failure = HttpFailure::TooLarge;
    response.error = fmt::format("{}: the body went past {} bytes", Summary(response.failure),
                                 running->request.maxResponseBytes);
  } else {
    response.status = fetch->status;
    response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
  }
  // Closing frees fetch->data, so it has to come after the body is copied.
  emscripten_fetch_close(fetch);
  _finished.push_back({std::move(response), std::move(running->callback)});
}

void FetchHttp::Poll() {
  // A callback may send again; what it sends is reported at a later poll.
  std::vector<Finished> done = std::exchange(_finished, {});
  for (Finished& finished : done)
    if (finished.callback) finished.callback(finished.response);
}

}  // namespace engine
