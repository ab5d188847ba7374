/*
 * Checks how C++ type descriptions turn into readable names and into wrappers for stored data, and
 * which types are refused. Nearly every test gets its wrapper from the one shared TypeWrapperPool,
 * so a wrapper made in one test can turn up again in a later one of the same run. Most
 * expectations sit in tables of cases that a loop walks through. Refused types go through the same
 * pool as the good ones, and the last test asks it from several threads at once.
 */
#include "common/serialization/TypeWrapper.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <thread>

#include "common/serialization/CollectionTypeWrapper.h"
#include "common/serialization/ComplexTypeWrapper.h"
#include "common/serialization/SerializeExceptions.h"
#include "common/serialization/SerializeUtils.h"
#include "common/serialization/TypeWrapperPool.h"
#include "common/util/FlaggedList.h"
#include "tests/support/SerialFixtures.h"

using namespace serial_fixtures;
using namespace com::veltorn::common::serialization;
using engine::meta::Describe;

namespace {

// Hands back the pool's own object by reference, so tests can compare addresses to see whether two
// lookups met the same wrapper.
TypeWrapper& Wrapper(const engine::meta::TypeDesc& type) {
  return TypeWrapperPool::Instance().GetWrapper(type);
}

// Names nest from the outside in, so a vector of vectors of double reads ListOfListOfDouble. A
// shared_ptr adds nothing to the name, and the 1 in Array1OfString is not the array's length,
// which is 4 here.
TEST(SerializeUtils, FriendlyNamesOfTypes) {
  struct Case {
    const engine::meta::TypeDesc& type;
    std::string name;
  } cases[] = {
      {Describe<std::vector<int>>(), "ListOfInt32"},
      {Describe<std::map<std::string, int>>(), "DictionaryOfStringInt32"},
      {Describe<std::array<std::string, 4>>(), "Array1OfString"},
      {Describe<std::vector<std::shared_ptr<Weapon>>>(), "ListOfWeapon"},
      {Describe<com::veltorn::common::util::FlaggedList<float>>(), "FlaggedListOfSingle"},
      {Describe<std::vector<std::vector<double>>>(), "ListOfListOfDouble"},
      {Describe<Hero>(), "Hero"},
      {Describe<Mood>(), "Mood"},
      {Describe<unsigned long long>(), "UInt64"},
  };
  for (const Case& c : cases) EXPECT_EQ(SerializeUtils::GetTypeFriendlyName(&c.type), c.name);
}

TEST(SerializeUtils, RefusesANullTypeAndAGenericNameWithoutAName) {
  EXPECT_THROW(SerializeUtils::GetTypeFriendlyName(nullptr), std::invalid_argument);
  // The name is changed in a copy, so the description that Describe hands out stays intact for
  // other tests.
  engine::meta::TypeDesc bad = Describe<std::vector<int>>();
  bad.name = "`1";
  try {
    SerializeUtils::GetTypeFriendlyName(&bad);
    // The message is checked in the catch block alone, so a call that returned normally would
    // otherwise pass unnoticed.
    FAIL();
  } catch (const SerializeError& e) {
    EXPECT_STREQ(e.what(), "Bad type name: `1");
  }
}

// Weapon is missing from its own list while Unit is part of its own, and the expected vectors fix
// the order of the names too. Asking the Weapon wrapper for "Weapon" still returns that same
// wrapper, so the list is not the full set of names it answers to.
TEST(TypeWrapper, KnowsTheConcreteTypesThatCanStandForItsType) {
  EXPECT_EQ(Wrapper(Describe<Weapon>()).AvailableTypes(), (std::vector<std::string>{"Bow", "Sword"}));
  EXPECT_EQ(Wrapper(Describe<Bow>()).AvailableTypes(), (std::vector<std::string>{"Bow"}));
  EXPECT_EQ(Wrapper(Describe<Unit>()).AvailableTypes(), (std::vector<std::string>{"Soldier", "Unit"}));
  const TypeWrapper& weapon = Wrapper(Describe<Weapon>());
  EXPECT_EQ(weapon.GetPolymorphicTypeWrapper("Bow"), &Wrapper(Describe<Bow>()));
  EXPECT_EQ(weapon.GetPolymorphicTypeWrapper("Hero"), nullptr) << "not a weapon";
  EXPECT_EQ(weapon.GetPolymorphicTypeWrapper("Weapon"), &weapon);
}

TEST(TypeWrapper, CreatesTheWrapperThatFitsTheKindOfType) {
  EXPECT_NE(dynamic_cast<const CollectionTypeWrapper*>(&Wrapper(Describe<std::vector<Point>>())), nullptr);
  EXPECT_EQ(dynamic_cast<const CollectionTypeWrapper*>(&Wrapper(Describe<std::string>())), nullptr);
  // A cast to a reference throws std::bad_cast when the wrapper is of another kind, which ends the
  // test before Members is read.
  const auto& hero = dynamic_cast<const ComplexTypeWrapper&>(Wrapper(Describe<Hero>()));
  ASSERT_EQ(hero.Members().size(), 3u);
  EXPECT_TRUE(hero.Members()[2]->AllowInheritance);
  EXPECT_FALSE(hero.Members()[2]->OmitOuterName);
}

TEST(TypeWrapper, OneValueRule) {
  struct Case {
    const engine::meta::TypeDesc& type;
    bool oneValue;
  } cases[] = {
      {Describe<int>(), true},      {Describe<Counter>(), true},  {Describe<Point>(), false},
      {Describe<std::vector<int>>(), true}, {Describe<Hero>(), false},
  };
  for (const Case& c : cases) EXPECT_EQ(Wrapper(c.type).IsOneValue(), c.oneValue) << c.type.ShortName();
  Point point;
  EXPECT_THROW(Wrapper(Describe<Point>()).GetStringValue({&point, nullptr, &Describe<Point>()}),
               SerializeExceptions::NoStringRepresentation);
}

TEST(TypeWrapper, MarkerFormsSetTheirFlags) {
  struct Case {
    // Every marker is held as a SerializeDataAttribute value, so whatever the other marker types
    // set has to end up in the fields of this one type.
    SerializeDataAttribute marker;
    bool asAttribute, omitOuterName, required, inherited;
    std::string name;
  } cases[] = {
      {SerializeDataAttribute(FieldOmitName::True, FieldRequired::True), false, true, true, false, ""},
      {SerializeDataAttribute("n", FieldRequired::False), false, false, false, false, "n"},
      {SerializeInheritedAttribute(FieldRequired::True), false, true, true, true, ""},
      {SerializeInheritedAttribute("n"), false, false, false, true, "n"},
      {SerializeInheritedAttribute(FieldOmitName::False), false, false, false, true, ""},
      {SerializeAsAttributeAttribute(FieldRequired::True), true, false, true, false, ""},
      {SerializeAsAttributeAttribute(FieldOmitName::True), true, true, false, false, ""},
      {SerializeCollectionAttribute(), false, false, false, false, ""},
      {SerializeCollectionAttribute("items"), false, false, false, false, "items"},
  };
  // The forms differ in their defaults. FieldRequired::True alone makes
  // SerializeInheritedAttribute omit the outer name, but SerializeAsAttributeAttribute keeps it.
  for (const Case& c : cases) {
    EXPECT_EQ(c.marker.AsAttribute, c.asAttribute);
    EXPECT_EQ(c.marker.OmitOuterName, c.omitOuterName);
    EXPECT_EQ(c.marker.Required, c.required);
    EXPECT_EQ(c.marker.Inherited, c.inherited);
    EXPECT_EQ(c.marker.Name, c.name);
  }
}

TEST(TypeWrapper, TypesThatCannotBeStoredAreRefusedWithTheirName) {
  struct Case {
    const engine::meta::TypeDesc& type;
    std::string message;
  } cases[] = {
      {Describe<Clash>(), "Clash: Several members with duplicate known types Bow"},
      {Describe<Unstorable>(),
       "Unstorable.tags: std::set<int, std::less<int>, std::allocator<int> > is not a registered "
       "type, so the member cannot be stored"},
      {Describe<std::vector<UnstorableInMap>>(),
       "UnstorableInMap.tagsByName: std::set<int, std::less<int>, std::allocator<int> > is not a "
       "registered type, so the member cannot be stored"},
      {Describe<EndlessNode>(),
       "EndlessNode.more: members that omit their outer name lead back to EndlessNode, so loading "
       "it would never end"},
      {Describe<EndlessInner>(),
       "EndlessInner.outer.inner: members that omit their outer name lead back to EndlessInner, so "
       "loading it would never end"},
  };
  // The path in a message starts at the type that holds the bad member, not at the type asked for:
  // the vector of UnstorableInMap reports UnstorableInMap.tagsByName. For endless nesting it lists
  // the members up to the repeat, as in EndlessInner.outer.inner.
  for (const Case& c : cases) {
    for (int attempt = 0; attempt < 2; ++attempt) {  // and nothing half-made stays behind
      try {
        Wrapper(c.type);
        // Also reached if the pool kept a wrapper from the first failed attempt, since the second
        // lookup would then return instead of throwing.
        ADD_FAILURE() << c.message;
      } catch (const SerializeError& e) {
        EXPECT_EQ(e.what(), c.message);
      }
    }
  }
}

TEST(TypeWrapperPool, GivesEveryThreadTheSameWrapper) {
  using Deep = std::vector<std::vector<std::vector<Soldier>>>;
  std::array<const TypeWrapper*, 8> seen{};
  std::vector<std::thread> threads;
  for (auto& slot : seen)
    threads.emplace_back([&slot] { slot = &TypeWrapperPool::Instance().GetWrapper<Deep>(); });
  // Each thread writes its own slot, so no lock is needed, but the slots may be read only after
  // the joins.
  for (auto& thread : threads) thread.join();
  for (const auto* wrapper : seen) EXPECT_EQ(wrapper, seen[0]);
}

}  // namespace
