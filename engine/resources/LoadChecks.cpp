#include "engine/resources/LoadChecks.h"

#include <vector>

namespace engine::resources {
namespace {

// Filled from static initialisers, so built on first use.
std::vector<std::function<void(Component&)>>& Checks() {
  static std::vector<std::function<void(Component&)>> checks;
  return checks;
}

}  // namespace

bool AddComponentLoadCheck(std::function<void(Component&)> check) {
  Checks().push_back(std::move(check));
  return true;
}

void RunLoadChecks(Component& component) {
  for (const auto& check : Checks()) check(component);
}

}  // namespace engine::resources
