// What carries HTTP requests: libcurl in real runs, a refusing recorder in headless ones.
#pragma once

#include <cstddef>

#include "engine/platform/HttpRequest.h"

namespace engine {

class HttpBackend {
 public:
  virtual ~HttpBackend() = default;
  // Returns at once; the callback never runs inside Send, only inside a later Poll.
  virtual void Send(HttpRequest request, HttpCallback callback) = 0;
  // Moves transfers on and runs the callbacks of those that finished.
  virtual void Poll() = 0;
  // Requests whose callback has not run yet.
  virtual std::size_t InFlight() const = 0;
};

}  // namespace engine
