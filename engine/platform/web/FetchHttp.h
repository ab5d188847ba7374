// HTTP in a web page: the browser's fetch (emscripten_fetch), with the same request body and
// headers as libcurl's back end. The browser adds Host and its own lines, follows redirects itself
// and keeps the reason of a failure from the page: a refused connection, a server that refuses
// the page's origin (CORS) and an answer cut off all arrive as status 0, reported as
// CouldNotConnect, a failure that passes, so a result waits for the next try.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/platform/HttpBackend.h"

struct emscripten_fetch_t;

namespace engine {

class FetchHttp : public HttpBackend {
 public:
  FetchHttp();
  // Closes the fetches still running; their callbacks do not run.
  ~FetchHttp() override;
  FetchHttp(const FetchHttp&) = delete;
  FetchHttp& operator=(const FetchHttp&) = delete;

  void Send(HttpRequest request, HttpCallback callback) override;
  void Poll() override;
  std::size_t InFlight() const override { return _running.size() + _finished.size(); }

 private:
  struct Running;
  struct Finished {
    HttpResponse response;
    HttpCallback callback;
  };

  static void OnDone(emscripten_fetch_t* fetch);
  void Finish(emscripten_fetch_t* fetch);

  std::unordered_map<emscripten_fetch_t*, std::unique_ptr<Running>> _running;
  std::vector<Finished> _finished;  // reported at the next poll
};

}  // namespace engine
