// Small registered types that the resource and registry tests load from data files.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/ObjectTemplate.h"

namespace testing_support {

enum class ResKind { Plain = 0, Fancy = 1 };

// A tuning asset.
struct ResTuning {
  virtual ~ResTuning() = default;
  int count = 0;
  float speed = 1;
  std::string label;
  ResKind kind = ResKind::Plain;
  std::vector<int> steps;
  std::shared_ptr<ResTuning> next;
};

// An asset with a second base in front, so that its ResTuning part sits at an offset.
struct ResPadding {
  virtual ~ResPadding() = default;
  long long padding = 7;
};
struct ResFancyTuning : ResPadding, ResTuning {
  bool extra = false;
};

// An unrelated asset type.
struct ResOther {
  int value = 0;
};

class ResMover : public engine::Component {
 public:
  float speed = 0;
  engine::Ref<engine::GameObject> target;
  engine::Ref<ResMover> partner;
  std::shared_ptr<ResTuning> tuning;
  std::shared_ptr<engine::ObjectTemplate> spawn;

  // Runtime state, not registered.
  float speedAtCreate = -1;
  int updates = 0;

  void OnCreate() override { speedAtCreate = speed; }
  void OnUpdate() override { ++updates; }
};

}  // namespace testing_support
