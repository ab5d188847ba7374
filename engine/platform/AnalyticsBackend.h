// Where design events go: a JSON-lines file in real runs, a recorder in tests.
#pragma once

#include <string>

namespace engine {

class AnalyticsBackend {
 public:
  virtual ~AnalyticsBackend() = default;
  virtual void Initialize() = 0;
  virtual void DesignEvent(const std::string& id, float value) = 0;
};

}  // namespace engine
