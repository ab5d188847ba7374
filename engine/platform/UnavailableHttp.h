// The headless HTTP back end: records each request and fails it with a clear error at the next
// poll, so code under test sees the same asynchronous path as with a real network.
#pragma once

#include <utility>
#include <vector>

#include "engine/platform/HttpBackend.h"

namespace engine {

class UnavailableHttp : public HttpBackend {
 public:
  void Send(HttpRequest request, HttpCallback callback) override;
  void Poll() override;
  std::size_t InFlight() const override { return _waiting.size(); }

  // Every request sent so far, in order.
  const std::vector<HttpRequest>& Requests() const { return _requests; }

 private:
  std::vector<HttpRequest> _requests;
  std::vector<HttpCallback> _waiting;
};

}  // namespace engine
