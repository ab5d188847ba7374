// The real HTTP(S) client: libcurl's multi interface, driven from the main thread by Poll().
// Peer and host are verified, redirects are not followed, only http and https are spoken.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/platform/HttpBackend.h"

namespace engine {

class CurlHttp : public HttpBackend {
 public:
  CurlHttp();
  // Drops the transfers still running; their callbacks do not run.
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  void Send(HttpRequest request, HttpCallback callback) override;
  void Poll() override;
  std::size_t InFlight() const override { return _transfers.size() + _refused.size(); }

 private:
  struct Transfer;
  struct Refused {
    HttpResponse response;
    HttpCallback callback;
  };

  void* _multi;  // CURLM*, kept out of this header so game code never sees curl
  std::unordered_map<void*, std::unique_ptr<Transfer>> _transfers;
  std::vector<Refused> _refused;  // failed before reaching curl; reported at the next poll
  bool _polling = false;
};

}  // namespace engine
