/*
 * Forwards events to one process-wide back end, a recorder until another is installed.
 */
#include "engine/platform/Analytics.h"

#include "engine/platform/RecordingAnalytics.h"

namespace engine {
namespace {

std::unique_ptr<AnalyticsBackend>& Installed() {
  static std::unique_ptr<AnalyticsBackend> backend = std::make_unique<RecordingAnalytics>();
  return backend;
}

}  // namespace

void Analytics::InstallBackend(std::unique_ptr<AnalyticsBackend> backend) {
  // The previous back end is destroyed here, so references to it from Backend or Install must no
  // longer be used.
  Installed() = std::move(backend);
}

void Analytics::Reset() {
  Installed() = std::make_unique<RecordingAnalytics>();
}

AnalyticsBackend& Analytics::Backend() {
  return *Installed();
}

void Analytics::Initialize() {
  Installed()->Initialize();
}

void Analytics::DesignEvent(std::string id, float value) {
  Installed()->DesignEvent(id, value);
}

}  // namespace engine
