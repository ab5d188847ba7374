#include "engine/platform/UnavailableHttp.h"

namespace engine {

void UnavailableHttp::Send(HttpRequest request, HttpCallback callback) {
  _requests.push_back(std::move(request));
  _waiting.push_back(std::move(callback));
}

void UnavailableHttp::Poll() {
  // Callbacks may send again; those wait for the next poll.
  std::vector<HttpCallback> due = std::exchange(_waiting, {});
  HttpResponse response;
  response.failure = HttpFailure::Unavailable;
  response.error = "no HTTP back end is installed";
  for (HttpCallback& callback : due) {
    if (callback) callback(response);
  }
}

}  // namespace engine
