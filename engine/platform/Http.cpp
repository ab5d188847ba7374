/*
 * Passes requests to the one installed back end and hands their answers back during Poll(). Send()
 * wraps the caller's callback so that failures are logged in one place. Completions for requests
 * that were never sent wait in a separate queue, which Poll() empties after the back end has had
 * its turn. Settle() repeats Poll() for a limited time when the game quits.
 */
#include "engine/platform/Http.h"

#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/UnavailableHttp.h"
#include "engine/platform/UrlForLog.h"

namespace engine {
namespace {

std::unique_ptr<HttpBackend>& Installed() {
  static std::unique_ptr<HttpBackend> backend = std::make_unique<UnavailableHttp>();
  return backend;
}

std::vector<std::function<void()>>& DueCompletions() {
  static std::vector<std::function<void()>> due;
  return due;
}

}  // namespace

void Http::InstallBackend(std::unique_ptr<HttpBackend> backend) {
  // Replacing the back end destroys the old one and whatever it still carried; queued completions
  // stay, unlike in Reset().
  Installed() = std::move(backend);
}

void Http::Reset() {
  Installed() = std::make_unique<UnavailableHttp>();
  DueCompletions().clear();
}

HttpBackend& Http::Backend() {
  return *Installed();
}

void Http::Send(HttpRequest request, HttpCallback callback) {
  // Built before the request is moved from below; the callback needs it long after the request is
  // gone.
  std::string what = request.method + " " + UrlForLog(request.url);
  Installed()->Send(std::move(request), [what = std::move(what), callback = std::move(callback)](
                                            const HttpResponse& response) {
    if (!response.Arrived()) Log::Warningf("HTTP {} failed: {}", what, response.error);
    if (callback) callback(response);
  });
}

void Http::Poll() {
  Installed()->Poll();
  // Completions may queue more; those wait for the next poll.
  for (auto& completion : std::exchange(DueCompletions(), {})) completion();
}

void Http::CompleteAtNextPoll(std::function<void()> completion) {
  // An empty function is dropped here, since calling it in Poll() would throw.
  if (completion) DueCompletions().push_back(std::move(completion));
}

std::size_t Http::InFlight() {
  return Installed()->InFlight();
}

void Http::Settle(std::chrono::milliseconds grace) {
  // Queued completions are not counted, so they alone do not start a wait.
  if (InFlight() == 0) return;
  Log::Infof("Waiting up to {:.1f} s for {} HTTP requests in flight", grace.count() / 1000.0,
             InFlight());
  constexpr auto kPollEvery = std::chrono::milliseconds(5);
  const auto deadline = std::chrono::steady_clock::now() + grace;
  // Callbacks run by Poll() may send further requests; those are waited for as well, but under the
  // same deadline. A grace of zero polls not at all.
  while (InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
    Poll();
    // Skips the pause once the last answer is in, and otherwise keeps the loop from spinning.
    if (InFlight() > 0) std::this_thread::sleep_for(kPollEvery);
  }
  if (InFlight() > 0) Log::Warningf("{} HTTP requests unfinished after the wait", InFlight());
}

}  // namespace engine
