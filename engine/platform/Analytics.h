// Design events for game code. The default back end records, so tests need no set-up; the
// application installs the file back end of the data folder.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/platform/AnalyticsBackend.h"

namespace engine {

class Analytics {
 public:
  template <typename T>
  static T& Install(std::unique_ptr<T> backend) {
    if (!backend) throw std::invalid_argument("Analytics::Install needs a back end");
    T& installed = *backend;
    InstallBackend(std::move(backend));
    return installed;
  }
  // A fresh recording back end.
  static void Reset();
  static AnalyticsBackend& Backend();

  static void Initialize();
  static void DesignEvent(std::string id, float value);

 private:
  static void InstallBackend(std::unique_ptr<AnalyticsBackend> backend);
};

}  // namespace engine
