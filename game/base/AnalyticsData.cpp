/*
 * Starts the analytics client when the component is created and hands each design event straight
 * to it.
 */
#include "game/base/AnalyticsData.h"

#include "engine/meta/Type.h"
#include "engine/platform/Analytics.h"

void AnalyticsData::OnCreate() { engine::Analytics::Initialize(); }

void AnalyticsData::SendDesignEvent(const std::string& id, float value) {
  engine::Analytics::DesignEvent(id, value);
}

VORN_TYPE(AnalyticsData) { t.Base<engine::Component>(); }
