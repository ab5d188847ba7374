/*
 * Runs small scenes frame by frame and compares the trigger contacts that objects hear with an
 * expected list. The Triggers fixture builds boxes whose ContactLog components all write into one
 * journal; Frames lets the physics run, and Take hands over the lines gathered since the previous
 * Take. Scenes cover how contacts start and end, which colliders may touch, and what handlers may
 * do during delivery. The last one compares the reported contacts with a brute-force overlap test
 * over many moving shapes.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/core/World.h"
#include "engine/core/internal/ApplicationAccess.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/ContactLog.h"

using engine::BoxCollider2D;
using engine::GameObject;
using engine::Vec3;
using physics_test::ContactLog;
using Journal = std::vector<std::string>;

namespace {

struct Triggers : testing::Test {
  engine::Application app;
  Journal journal;

  // An object with a 1 x 1 box and a contact log; with a body that does not fall.
  GameObject& Make(const std::string& name, Vec3 position, bool withBody = false,
                   engine::Transform* parent = nullptr) {
    // With a parent, the position is still given in world space, because SetPosition is used
    // rather than a local setter.
    GameObject& object = engine::CreateObject(name, parent);
    object.transform().SetPosition(position);
    object.AddComponent<BoxCollider2D>().isTrigger = true;
    // Without gravity the body stays where it was placed, so an overlap changes only when a test
    // changes it.
    if (withBody) object.AddComponent<engine::Rigidbody2D>().gravityScale = 0;
    auto& log = object.AddComponent<ContactLog>();
    log.journal = &journal;
    log.label = name;
    return object;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) app.RunFrame();
  }
  // Empties the journal as it returns it, so each expectation covers only the lines written since
  // the last call. Calling it and ignoring the result discards the setup contacts.
  Journal Take() { return std::exchange(journal, {}); }
};

// The boxes span -0.5 to 0.5 and 0 to 1 in x, so they overlap from the first frame on. Three
// frames run, yet one enter per side is expected: a lasting contact is not repeated.
TEST_F(Triggers, EnterIsReportedOnceToBothObjects) {
  Make("hero", {0, 0}, true);
  Make("coin", {0.5f, 0});
  Frames(3);
  EXPECT_EQ(Take(), (Journal{"hero:enter:coin", "coin:enter:hero"}));
}

TEST_F(Triggers, EveryComponentOfTheObjectHearsTheContact) {
  Make("hero", {0, 0}, true);
  GameObject& coin = Make("coin", {0.5f, 0});
  // Two logs on one object share the journal, so the second needs its own label to be told apart.
  // The expected order also fixes that components hear the contact in the order they were added.
  auto& second = coin.AddComponent<ContactLog>();
  second.journal = &journal;
  second.label = "coin2";
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"hero:enter:coin", "coin:enter:hero", "coin2:enter:hero"}));
}

// One way of ending a contact: end is applied to the coin while it touches the hero, and expected
// is what the journal must then hold.
struct EndCase {
  const char* name;
  std::function<void(GameObject& coin)> end;
  Journal expected;
};

TEST_F(Triggers, ContactEndsWithAnExit) {
  const EndCase cases[] = {
      {"separation",
       [](GameObject& coin) {
         // At 5 the coin spans 4.5 to 5.5, well clear of the hero, whose edge is at 0.5.
         coin.transform().SetPosition({5, 0});
       },
       {"hero:exit:coin", "coin:exit:hero"}},
      {"collider disabled",
       [](GameObject& coin) { coin.GetComponent<BoxCollider2D>()->SetEnabled(false); },
       {"hero:exit:coin", "coin:exit:hero"}},
      // The deactivated object's own components are not live any more.
      {"object deactivated", [](GameObject& coin) { coin.SetActive(false); }, {"hero:exit:coin"}},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& hero = Make("hero", {0, 0}, true);
    GameObject& coin = Make("coin", {0.5f, 0});
    Frames(1);
    // Drops the enter lines, so that only the ending is compared.
    Take();
    c.end(coin);
    // The second frame shows that the exit is reported once and not again.
    Frames(2);
    EXPECT_EQ(Take(), c.expected);
    engine::Destroy(hero);
    engine::Destroy(coin);
    // Destroy only marks the objects; this frame lets them go before the next case reuses the
    // names and positions.
    Frames(1);
  }
}

// Unlike disabling or moving away, destruction is silent for the survivor too: the hero hears no
// exit, whether the object, its collider or its parent goes.
TEST_F(Triggers, DestroyingEndsTheContactWithoutAnExit) {
  const std::pair<const char*, std::function<void(GameObject & coin)>> cases[] = {
      {"object", [](GameObject& coin) { engine::Destroy(coin); }},
      {"collider only",
       [](GameObject& coin) { engine::Destroy(*coin.GetComponent<BoxCollider2D>()); }},
      {"parent",
       [](GameObject& coin) { engine::Destroy(coin.transform().parent()->gameObject()); }},
  };
  for (const auto& [name, destroy] : cases) {
    SCOPED_TRACE(name);
    GameObject& hero = Make("hero", {0, 0}, true);
    GameObject& holder = engine::CreateObject("holder");
    // The holder has no body, so the coin's contact still rests on the hero's body alone. It
    // exists to give the "parent" case something to destroy above the coin.
    GameObject& coin = Make("coin", {0.5f, 0}, false, &holder.transform());
    Frames(1);
    Take();
    // A Ref yields null once its object is gone, where a plain reference would dangle. The cleanup
    // below relies on this to avoid destroying the holder twice.
    const engine::Ref<GameObject> holderLeft = &holder;  // gone in the "parent" case
    destroy(coin);
    // Several frames, so that an exit arriving late would also be caught.
    Frames(3);
    EXPECT_EQ(Take(), Journal{});
    engine::Destroy(hero);
    // In the first two cases the holder is still there and takes along whatever is left of the
    // coin.
    if (GameObject* left = holderLeft.Get()) engine::Destroy(*left);
    Frames(1);
  }
}

// Overlap alone is not enough: at least one of the two colliders must belong to a body, its own or
// that of an ancestor.
TEST_F(Triggers, AContactNeedsARigidBodyOnEitherSide) {
  struct Case {
    const char* name;
    bool heroBody, parentBody;
    Journal expected;
  };
  const Case cases[] = {
      {"no body", false, false, {}},
      {"body on the object", true, false, {"hero:enter:coin", "coin:enter:hero"}},
      {"body on an ancestor", false, true, {"hero:enter:coin", "coin:enter:hero"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& rig = engine::CreateObject("rig");
    if (c.parentBody) rig.AddComponent<engine::Rigidbody2D>().gravityScale = 0;
    // The hero hangs under the rig in all cases, so only the presence of the bodies differs
    // between them.
    Make("hero", {0, 0}, c.heroBody, &rig.transform());
    GameObject& coin = Make("coin", {0.5f, 0});
    Frames(2);
    EXPECT_EQ(Take(), c.expected);
    // The hero goes together with its parent, so it needs no call of its own.
    engine::Destroy(rig);
    engine::Destroy(coin);
    Frames(1);
  }
}

TEST_F(Triggers, ABodyAddedOrDisabledLaterStartsOrEndsTheContact) {
  GameObject& hero = Make("hero", {0, 0});
  Make("coin", {0.5f, 0});
  // The boxes already overlap here, but neither side has a body, so nothing may be reported.
  Frames(1);
  EXPECT_EQ(Take(), Journal{});
  // Nothing moves from here on. The contact must start and end purely because the body appears and
  // is then disabled, so the physics has to look at bodies afresh and not only at changed
  // positions.
  auto& body = hero.AddComponent<engine::Rigidbody2D>();
  body.gravityScale = 0;
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"hero:enter:coin", "coin:enter:hero"}));
  body.SetEnabled(false);
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"hero:exit:coin", "coin:exit:hero"}));
}

TEST_F(Triggers, CollidersOfOneBodyDoNotTouchEachOther) {
  GameObject& hero = Make("hero", {0, 0}, true);
  // The zone overlaps the hero's box by 0.8 but has no body of its own, so it belongs to the
  // hero's body through its parent, and colliders of the same body are not paired.
  Make("scoreZone", {0.2f, 0}, false, &hero.transform());
  Frames(2);
  EXPECT_EQ(Take(), Journal{});
}

TEST_F(Triggers, InactiveObjectsGetNoContactsUntilActivated) {
  Make("hero", {0, 0}, true);
  GameObject& coin = Make("coin", {0.5f, 0});
  // Deactivated before the first frame, so the overlap is never seen and no exit is owed either.
  coin.SetActive(false);
  Frames(2);
  EXPECT_EQ(Take(), Journal{});
  coin.SetActive(true);
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"hero:enter:coin", "coin:enter:hero"}));
}

TEST_F(Triggers, ShapesFollowTheTransform) {
  // A unit circle scaled by 3 reaches 1.5 from its centre; the offset moves it with the parent.
  GameObject& hero = Make("hero", {0, 0}, true);
  GameObject& mover = engine::CreateObject("mover");
  mover.transform().SetPosition({10, 0});
  GameObject& ball = engine::CreateObject("ball", &mover.transform());
  auto& circle = ball.AddComponent<engine::CircleCollider2D>();
  // The offset is in local units and is scaled with the object: -1.5 times 3 puts the circle's
  // centre 4.5 to the left of the mover. With the mover at 10 the centre is at 5.5 and the circle
  // starts at 4.
  circle.offset = {-1.5f, 0};
  ball.transform().SetLocalScale({3, 3, 1});
  Frames(1);
  EXPECT_EQ(Take(), Journal{});
  // Ball centre at 8 - 4.5 = 3.5 with reach 1.5: the hero's box edge at 0.5 is still 1.5 away.
  mover.transform().SetPosition({8, 0});
  Frames(1);
  EXPECT_EQ(Take(), Journal{});
  // The centre is now at 6 - 4.5 = 1.5, so the circle reaches back to 0 and overlaps the hero's
  // box, which ends at 0.5.
  mover.transform().SetPosition({6, 0});
  Frames(1);
  // Only the hero has a ContactLog, so the ball's side of the contact leaves no line.
  EXPECT_EQ(Take(), Journal{"hero:enter:ball"});
  (void)hero;
}

// The hero's handler runs before the coin has been told, so each case shows what a change made in
// between does to the coin's enter and to the steps that follow.
TEST_F(Triggers, HandlersMayChangeTheWorldWhileContactsAreDelivered) {
  struct Case {
    const char* name;
    std::function<void(engine::Application&, engine::Collider2D& other, Triggers&)> onEnter;
    Journal expected;
  };
  const Case cases[] = {
      {"destroy the other object",
       [](engine::Application&, engine::Collider2D& other, Triggers&) {
         // Destroy takes effect later, so the coin still hears its enter; the destruction itself
         // brings no exit.
         engine::Destroy(other.gameObject());
       },
       {"hero:enter:coin", "coin:enter:hero"}},
      {"destroy the other object at once",
       [](engine::Application& app, engine::Collider2D& other, Triggers&) {
         // Here the coin is gone before its turn, so delivery has to skip it: its enter is missing
         // and no exit follows.
         engine::internal::ApplicationAccess::DestroyImmediate(app, other.gameObject());
       },
       {"hero:enter:coin"}},
      {"disable the other collider",
       [](engine::Application&, engine::Collider2D& other, Triggers&) { other.SetEnabled(false); },
       {"hero:enter:coin", "coin:enter:hero", "hero:exit:coin", "coin:exit:hero"}},
      {"create a collider on top",
       [](engine::Application&, engine::Collider2D&, Triggers& test) {
         // The new box overlaps the hero and also the coin, but neither it nor the coin has a
         // body, so only the hero's pair is reported.
         test.Make("spawned", {0, 0.5f});
       },
       {"hero:enter:coin", "coin:enter:hero", "hero:enter:spawned", "spawned:enter:hero"}},
      // The contact stands until the next step looks at the shapes again.
      {"move the other away",
       [](engine::Application&, engine::Collider2D& other, Triggers&) {
         other.transform().SetPosition({5, 0});
       },
       {"hero:enter:coin", "coin:enter:hero", "hero:exit:coin", "coin:exit:hero"}},
      {"disable the only body",
       [](engine::Application&, engine::Collider2D&, Triggers&) {
         // The handler receives only the other collider, so the hero is looked up by name. This
         // works because each case clears its objects before the next one creates a new hero.
         engine::FindObject("hero")->GetComponent<engine::Rigidbody2D>()->SetEnabled(false);
       },
       {"hero:enter:coin", "coin:enter:hero", "hero:exit:coin", "coin:exit:hero"}},
      // Under the hero the coin shares his body, and colliders of one body never touch.
      {"join the other's body",
       [](engine::Application&, engine::Collider2D& other, Triggers&) {
         other.transform().SetParent(&engine::FindObject("hero")->transform());
       },
       {"hero:enter:coin", "coin:enter:hero", "hero:exit:coin", "coin:exit:hero"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& hero = Make("hero", {0, 0}, true);
    bool fired = false;
    hero.GetComponent<ContactLog>()->onEnter = [&](engine::Collider2D& other) {
      // exchange returns the old flag, so the action runs on the first enter only. Otherwise the
      // enter of "spawned" would create yet another box.
      if (!std::exchange(fired, true)) c.onEnter(app, other, *this);
    };
    Make("coin", {0.5f, 0});
    // One frame for the enter, one for the result of the change, and one more to show that nothing
    // is repeated.
    Frames(3);
    EXPECT_EQ(Take(), c.expected);
    // Which objects survive depends on the case, so each is looked up and destroyed only if found.
    for (const char* name : {"hero", "coin", "spawned"})
      if (GameObject* left = engine::FindObject(name)) engine::Destroy(*left);
    Frames(1);
    Take();
  }
}

// Colliders crossing each other in every direction hear exactly the pairs that a plain
// all-against-all test finds, frame after frame: with and without bodies of their own, and some
// riding on another's object and so sharing its body.
TEST_F(Triggers, SweepFindsTheSamePairsAsTestingEveryPair) {
  constexpr int kCount = 40;
  // A fixed seed gives the same scene on every run, so a failure can be repeated.
  uint32_t seed = 12345;
  auto next = [&] {
    seed = seed * 1664525u + 1013904223u;
    // The upper 24 bits divided by 2^24 give a value from 0 up to, but not including, 1; a float
    // holds 24 bits exactly, so nothing rounds up to 1. The unsigned multiplication may wrap,
    // which is well defined.
    return static_cast<float>(seed >> 8) / static_cast<float>(1 << 24);
  };
  struct Mover {
    GameObject* object;
    engine::Collider2D* collider;
    engine::Vec2 speed;
  };
  std::vector<Mover> movers;
  for (int i = 0; i < kCount; ++i) {
    // Every fifth object is a child of the one made just before it. For example o4 rides on o3 and
    // shares its body, while o9 has a body of its own and rides on o8, which has none.
    engine::Transform* rider = i % 5 == 4 ? &movers.back().object->transform() : nullptr;
    GameObject& object = engine::CreateObject("o" + std::to_string(i), rider);
    object.transform().SetPosition({next() * 20, next() * 4});
    engine::Collider2D* collider;
    if (i % 2) {
      collider = &object.AddComponent<engine::CircleCollider2D>();
    } else {
      collider = &object.AddComponent<BoxCollider2D>();
    }
    if (i % 3 == 0) object.AddComponent<engine::Rigidbody2D>().gravityScale = 0;
    auto& log = object.AddComponent<ContactLog>();
    log.journal = &journal;
    log.label = object.name;
    // Speeds lie within 15 units per second in x and 3 in y, in both directions. Values in braces
    // are evaluated left to right, so the random sequence is used in a fixed order.
    movers.push_back({&object, collider, {(next() - 0.5f) * 30, (next() - 0.5f) * 6}});
  }

  // Holds ordered pairs of hearer and other, so one contact between two objects appears twice,
  // once from each side.
  std::set<std::pair<std::string, std::string>> touching;
  for (int frame = 0; frame < 120; ++frame) {
    for (Mover& m : movers) {
      engine::Transform& t = m.object->transform();
      // One frame's share of the speed at 60 frames per second. A rider comes after its carrier in
      // the list, so its position already includes the carrier's move.
      Vec3 p = t.position() + Vec3(m.speed.x / 60, m.speed.y / 60, 0);
      if (p.x < 0 || p.x > 20) m.speed.x = -m.speed.x;
      if (p.y < 0 || p.y > 4) m.speed.y = -m.speed.y;
      t.SetPosition(p);
    }
    app.RunFrame();
    for (const std::string& line : Take()) {
      // In "o1:enter:o2" the colons are at 2 and 8, which gives "o1", "enter" and "o2". The names
      // contain no colon, so the split is unambiguous.
      const size_t first = line.find(':'), second = line.find(':', first + 1);
      const auto pair = std::make_pair(line.substr(0, first), line.substr(second + 1));
      if (line.compare(first + 1, second - first - 1, "enter") == 0) {
        // insert reports false when the pair is already there, which would mean two enters without
        // an exit between them.
        EXPECT_TRUE(touching.insert(pair).second) << "second enter: " << line;
      } else {
        EXPECT_EQ(touching.erase(pair), 1u) << "exit without enter: " << line;
      }
    }
    std::set<std::pair<std::string, std::string>> expected;
    for (const Mover& a : movers)
      for (const Mover& b : movers) {
        const engine::Rigidbody2D* bodyA = a.collider->attachedRigidbody();
        const engine::Rigidbody2D* bodyB = b.collider->attachedRigidbody();
        // Mirrors the rules tested above: at least one body, and not the same body on both sides.
        // Both orders of a pair are visited, matching the two entries in touching.
        if (&a != &b && (bodyA || bodyB) && bodyA != bodyB &&
            engine::Overlaps(a.collider->worldShape(), b.collider->worldShape()))
          expected.emplace(a.object->name, b.object->name);
      }
    // Stops at the first differing frame, since touching carries over and later frames would
    // mostly repeat the same difference.
    ASSERT_EQ(touching, expected) << "frame " << frame;
  }
}

}  // namespace
