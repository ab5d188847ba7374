// A component that writes the trigger contacts its object hears into a shared journal, as
// "<label>:enter:<other object>" and "<label>:exit:<other object>".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace physics_test {

class ContactLog : public engine::Component {
 public:
  std::vector<std::string>* journal = nullptr;
  std::string label;
  std::function<void(engine::Collider2D& other)> onEnter;

  void OnTriggerEnter2D(engine::Collider2D& other) override {
    Note("enter", other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit2D(engine::Collider2D& other) override { Note("exit", other); }

 private:
  void Note(const char* what, engine::Collider2D& other) {
    if (journal) journal->push_back(label + ":" + what + ":" + other.gameObject().name);
  }
};

}  // namespace physics_test
