// Controllers and clips written inline in a test: clips are found by resource path in a map,
// sprites are made up on demand, and a probe component records the events it receives.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/meta/Registry.h"
#include "engine/render/Sprite.h"

namespace animation_testing {

class InlineAssets : public engine::meta::LoadContext {
 public:
  std::map<std::string, nlohmann::json> clips;
  std::map<std::string, std::shared_ptr<engine::Sprite>> sprites;

  engine::Object* ResolveReference(const nlohmann::json&, const std::type_info&) override {
    throw engine::meta::LoadError("no references here");
  }
  std::shared_ptr<void> LoadAsset(const nlohmann::json& value,
                                  const std::type_info& wanted) override {
    const std::string path = value.get<std::string>();
    if (wanted == typeid(engine::Sprite)) {
      auto& sprite = sprites[path];
      if (!sprite) sprite = std::make_shared<engine::Sprite>();
      return sprite;
    }
    if (!clips.contains(path)) throw engine::meta::LoadError("no clip '" + path + "'");
    return engine::AnimationClip::FromJson(clips.at(path), *this);
  }
  std::shared_ptr<engine::AnimatorController> Controller(const nlohmann::json& fields) {
    return engine::AnimatorController::FromJson(fields, *this);
  }
};

// Receives animation events and writes them down in order (registered in AnimatorTest.cpp).
class AnimatorEventProbe : public engine::Component {
 public:
  std::vector<std::string> calls;
  void Ping() { calls.push_back("Ping"); }
  void Pong() { calls.push_back("Pong"); }
  void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
  int CountOf(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
};

}  // namespace animation_testing
