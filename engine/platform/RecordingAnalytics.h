// The headless analytics back end: remembers every design event in order.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/AnalyticsBackend.h"

namespace engine {

// Equality compares both members, the float exactly, so whole event lists can be compared.
struct DesignEventRecord {
  std::string id;
  float value = 0;
  bool operator==(const DesignEventRecord&) const = default;
};

// Events are recorded whether or not Initialize came first; its calls are only counted.
class RecordingAnalytics : public AnalyticsBackend {
 public:
  void Initialize() override { ++_initializeCount; }
  void DesignEvent(const std::string& id, float value) override { _events.push_back({id, value}); }

  int InitializeCount() const { return _initializeCount; }
  const std::vector<DesignEventRecord>& Events() const { return _events; }
  // Forgets the events but keeps the initialize count.
  void Clear() { _events.clear(); }

 private:
  int _initializeCount = 0;
  std::vector<DesignEventRecord> _events;
};

}  // namespace engine
