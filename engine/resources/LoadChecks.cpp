/*
 * Holds two lists of load checks, one for components and one for data assets; registering appends
 * to a list, and loading runs it in registration order.
 */
#include "engine/resources/LoadChecks.h"

#include <utility>
#include <vector>

namespace engine::resources {
namespace {

// Filled from static initialisers, so built on first use.
std::vector<std::function<void(Component&)>>& Checks() {
  static std::vector<std::function<void(Component&)>> checks;
  return checks;
}

std::vector<std::pair<std::type_index, std::function<void(void*)>>>& AssetChecks() {
  static std::vector<std::pair<std::type_index, std::function<void(void*)>>> checks;
  return checks;
}

}  // namespace

bool AddAssetLoadCheck(std::type_index type, std::function<void(void*)> check) {
  AssetChecks().emplace_back(type, std::move(check));
  return true;
}

void RunAssetLoadChecks(std::type_index type, void* asset) {
  // The type must match exactly: a check registered for a base type is not run on an asset of a
  // derived type.
  for (const auto& [checked, check] : AssetChecks())
    if (checked == type) check(asset);
}

bool AddComponentLoadCheck(std::function<void(Component&)> check) {
  Checks().push_back(std::move(check));
  return true;
}

void RunLoadChecks(Component& component) {
  // Every check is handed every component; the wrapper made by AddLoadCheck skips those of other
  // types.
  for (const auto& check : Checks()) check(component);
}

}  // namespace engine::resources
