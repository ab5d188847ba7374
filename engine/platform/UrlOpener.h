// Opens a web page in the user's browser. The default back end records, so tests need no set-up.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/platform/UrlOpenerBackend.h"

namespace engine {

class UrlOpener {
 public:
  template <typename T>
  static T& Install(std::unique_ptr<T> backend) {
    if (!backend) throw std::invalid_argument("UrlOpener::Install needs a back end");
    T& installed = *backend;
    InstallBackend(std::move(backend));
    return installed;
  }
  // A fresh recording back end.
  static void Reset();
  static UrlOpenerBackend& Backend();

  static void OpenUrl(const std::string& url);

 private:
  static void InstallBackend(std::unique_ptr<UrlOpenerBackend> backend);
};

}  // namespace engine
