/*
 * Holds the one store behind the static calls; the slot is never left null, so Store() needs no
 * check.
 */
#include "engine/platform/Prefs.h"

namespace engine {
namespace {

std::unique_ptr<PreferenceStore>& Installed() {
  static std::unique_ptr<PreferenceStore> store = std::make_unique<PreferenceStore>();
  return store;
}

}  // namespace

// Destroys the previous store, so references to it end here.
PreferenceStore& Prefs::Install(std::unique_ptr<PreferenceStore> store) {
  if (!store) store = std::make_unique<PreferenceStore>();
  Installed() = std::move(store);
  return *Installed();
}

void Prefs::Reset() {
  Install(nullptr);
}

PreferenceStore& Prefs::Store() {
  return *Installed();
}

}  // namespace engine
