// The members a save or a load is inside, outermost first: named in errors, and checked so that
// an object graph with a cycle, or one nested too deep, fails with an error instead of recursing
// until the stack runs out.
#pragma once

#include <string>
#include <vector>

#include "engine/meta/TypeDesc.h"

namespace com::veltorn::common::save {

class MemberPath {
 public:
  // `action` is what a cycle stops, for its error: "stored", "copied".
  explicit MemberPath(std::string action = "stored") : _action(std::move(action)) {}

  // Enters `step` ("weapon", or "[2]" for a collection item) holding `object` (empty when it
  // cannot lead back to an object further out). Throws serialization::SerializeError naming the
  // path when `object` is already on it, or when the path would grow deeper than
  // engine::meta::kMaxNestingDepth.
  void Enter(std::string step, const engine::meta::Value& object);
  void Leave();
  // "Hero.weapon.parts[2].name"
  std::string ToString() const;

  // Enters on construction, leaves on destruction.
  class Step {
   public:
    Step(MemberPath& path, std::string step, const engine::meta::Value& object) : _path(path) {
      _path.Enter(std::move(step), object);
    }
    ~Step() { _path.Leave(); }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

   private:
    MemberPath& _path;
  };

 private:
  struct Entry {
    std::string step;
    const void* object;
    const engine::meta::TypeDesc* type;
  };
  std::string _action;
  std::vector<Entry> _entries;
};

}  // namespace com::veltorn::common::save
