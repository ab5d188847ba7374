// One entry of the headless trace: what a run looks like after a frame (the hero's values, the
// score, the running bonus commands, the van, the level, what is on the road), as a JSON object
// with a fixed key order. Reads the world only: finds the game's managers, never creates them.
#pragma once

#include <nlohmann/json.hpp>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace vorn_app {

nlohmann::ordered_json TraceEntry(engine::Application& app,
                                  const std::vector<engine::LogLine>& logSinceLastEntry);

}  // namespace vorn_app
