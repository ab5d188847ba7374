// A component that records its lifecycle steps into a shared journal, for order tests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace testing_support {

class Recorder : public engine::Component {
 public:
  std::vector<std::string>* journal = nullptr;
  std::string label;

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationQuit() override { Note("quit"); }

 private:
  void Note(const char* step) {
    if (journal) journal->push_back(label + ":" + step);
  }
};

}  // namespace testing_support
