#include "engine/core/ComponentCast.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/World.h"

namespace {

struct Mixin {
  virtual ~Mixin() = default;
  int padding[5] = {};
};
struct Base : engine::Component {};
struct Derived : Base {};
// The Component part is not at the start of the object: the cast has to shift the pointer.
struct Shifted : Mixin, Base {};
struct Other : engine::Component {};

// Asked twice so the remembered answer is checked as well as the first one.
template <typename T>
T* CastTwice(engine::Component* component) {
  T* first = engine::ComponentCast<T>(component);
  EXPECT_EQ(first, engine::ComponentCast<T>(component));
  return first;
}

TEST(ComponentCast, GivesWhatDynamicCastGives) {
  engine::Application app;
  engine::GameObject& object = engine::CreateObject("o");
  engine::Component* components[] = {&object.AddComponent<Base>(), &object.AddComponent<Derived>(),
                                     &object.AddComponent<Shifted>(),
                                     &object.AddComponent<Other>()};
  for (engine::Component* c : components) {
    EXPECT_EQ(CastTwice<Base>(c), dynamic_cast<Base*>(c));
    EXPECT_EQ(CastTwice<Derived>(c), dynamic_cast<Derived*>(c));
    EXPECT_EQ(CastTwice<Shifted>(c), dynamic_cast<Shifted*>(c));
    EXPECT_EQ(CastTwice<Mixin>(c), dynamic_cast<Mixin*>(c));
    EXPECT_EQ(CastTwice<Other>(c), dynamic_cast<Other*>(c));
  }
  EXPECT_EQ(engine::ComponentCast<Base>(static_cast<engine::Component*>(nullptr)), nullptr);
}

}  // namespace
