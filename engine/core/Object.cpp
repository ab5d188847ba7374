/*
 * Gives each live Object a slot in one process-wide table and turns an index plus generation back
 * into a pointer. Construction reuses a freed slot before growing the table. Destruction clears
 * the slot and raises its generation, so handles taken earlier stop matching even after the slot
 * is reused.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

struct Registry {
  std::vector<Slot> slots;
  std::vector<uint32_t> free;
};

Registry& Handles() {
  static Registry registry;
  return registry;
}

}  // namespace

Object::Object() {
  Registry& registry = Handles();
  if (registry.free.empty()) {
    _index = static_cast<uint32_t>(registry.slots.size());
    registry.slots.push_back({});
  } else {
    _index = registry.free.back();
    registry.free.pop_back();
  }
  Slot& slot = registry.slots[_index];
  slot.object = this;
  _generation = slot.generation;
}

Object::~Object() {
  Registry& registry = Handles();
  Slot& slot = registry.slots[_index];
  slot.object = nullptr;
  // On wrap-around the count restarts at 1, because Ref treats generation 0 as empty.
  if (++slot.generation == 0) slot.generation = 1;
  registry.free.push_back(_index);
}

Object* Object::Resolve(uint32_t index, uint32_t generation) {
  const Registry& registry = Handles();
  if (index >= registry.slots.size()) return nullptr;
  const Slot& slot = registry.slots[index];
  return slot.generation == generation ? slot.object : nullptr;
}

}  // namespace engine
