// Asynchronous HTTP for game code: Send returns at once, the application calls Poll() once per
// frame and completions run there, on the main thread. The default back end fails every request
// with a clear error, so tests need no set-up; the application installs CurlHttp.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/platform/HttpBackend.h"

namespace engine {

class Http {
 public:
  template <typename T>
  static T& Install(std::unique_ptr<T> backend) {
    if (!backend) throw std::invalid_argument("Http::Install needs a back end");
    T& installed = *backend;
    InstallBackend(std::move(backend));
    return installed;
  }
  // A fresh headless back end; requests in flight are dropped.
  static void Reset();
  static HttpBackend& Backend();

  // A request that gets no response is logged as one warning, without its query, user name,
  // password or any header value.
  static void Send(HttpRequest request, HttpCallback callback);
  static void Poll();
  // Runs `completion` at the next Poll, after the answers that arrive there: the end of a request
  // that was never sent comes as late as a real answer would, never inside the caller's call.
  // Not counted in InFlight; Reset drops it.
  static void CompleteAtNextPoll(std::function<void()> completion);
  static std::size_t InFlight();
  // Runs completions until nothing is in flight or `grace` of real time has passed: a quitting
  // game's last chance to hear answers on their way. Logs what it waits for and what is left.
  static void Settle(std::chrono::milliseconds grace);

 private:
  static void InstallBackend(std::unique_ptr<HttpBackend> backend);
};

}  // namespace engine
