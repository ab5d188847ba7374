// Checks that other modules run on components right after a scene or template has loaded, so a
// mistake in the data (a method name an animation event calls, say) fails at load time. A check
// throws meta::LoadError; the loader adds the file, the object and the component to its message.
//
//   static const bool kChecked = engine::resources::AddLoadCheck<Animator>([](Animator& a) {
//     if (!a.EventTargetsExist()) throw engine::meta::LoadError("event method 'Fire' not found");
//   });
#pragma once

#include <functional>
#include <typeindex>

#include "engine/core/Component.h"

namespace engine::resources {

bool AddComponentLoadCheck(std::function<void(Component&)> check);

template <typename T>
bool AddLoadCheck(std::function<void(T&)> check) {
  return AddComponentLoadCheck([check = std::move(check)](Component& component) {
    if (auto* typed = dynamic_cast<T*>(&component)) check(*typed);
  });
}

// Runs every registered check that applies to `component`.
void RunLoadChecks(Component& component);

// The same for a data asset (a record read from a data file, such as the tuning record), run
// right after its fields are read. `asset` points at the asset's most derived registered type.
bool AddAssetLoadCheck(std::type_index type, std::function<void(void*)> check);
template <typename T>
bool AddAssetLoadCheck(std::function<void(T&)> check) {
  return AddAssetLoadCheck(std::type_index(typeid(T)), [check = std::move(check)](void* asset) {
    check(*static_cast<T*>(asset));
  });
}
void RunAssetLoadChecks(std::type_index type, void* asset);

}  // namespace engine::resources
