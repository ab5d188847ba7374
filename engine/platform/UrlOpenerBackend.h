// What opens a web page: the system browser in the SDL back end, a recorder in headless runs.
#pragma once

#include <string>

namespace engine {

class UrlOpenerBackend {
 public:
  virtual ~UrlOpenerBackend() = default;
  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace engine
