/*
 * Registers a small component and examines it, along with shared test types, through the type
 * registry: lookup by name, bases, field order, markers, method calls and creation. BindField and
 * BindMethod return a pair, the member and a pointer to the part of the object that declares it.
 * The two belong together: invoke is given the returned pointer, not the original one.
 */
#include "engine/meta/TypeInfo.h"

#include <gtest/gtest.h>

#include "engine/meta/Type.h"
#include "tests/support/ResourceTestTypes.h"

using engine::meta::TypeOf;
using testing_support::ResFancyTuning;
using testing_support::ResTuning;

namespace {

class MetaCounter : public engine::Component {
 public:
  int taps = 0;
  int last = 0;
  void Tap() { ++taps; }
  void Add(int amount) { last = amount; }
};

}  // namespace

// Stands between two unnamed namespaces; MetaCounter stays visible here because names from an
// unnamed namespace can be used in the rest of the file. The member last is not registered, so
// AllFields does not list it.
VORN_TYPE(MetaCounter) {
  t.Base<engine::Component>();
  t.Field("taps", &MetaCounter::taps, {"hidden"});
  t.Method("Tap", &MetaCounter::Tap);
  t.Method("Add", &MetaCounter::Add);
}

namespace {

TEST(TypeInfo, FindsTypesByNameAndKnowsTheirBases) {
  const auto* fancy = engine::meta::Registry::Get().Find("ResFancyTuning");
  ASSERT_EQ(fancy, TypeOf<ResFancyTuning>());
  EXPECT_TRUE(fancy->IsA(*TypeOf<ResTuning>()));
  EXPECT_FALSE(TypeOf<ResTuning>()->IsA(*fancy));
  EXPECT_FALSE(fancy->IsComponent());
  EXPECT_TRUE(TypeOf<MetaCounter>()->IsComponent());
  EXPECT_EQ(engine::meta::Registry::Get().Find("Nope"), nullptr);
}

TEST(TypeInfo, ListsBaseFieldsFirstAndBindsThemAcrossAnOffset) {
  std::vector<std::string> names;
  for (const auto* field : TypeOf<ResFancyTuning>()->AllFields()) names.push_back(field->name);
  EXPECT_EQ(names, (std::vector<std::string>{"count", "speed", "label", "kind", "steps", "next",
                                             "extra"}));
  ResFancyTuning tuning;
  auto [field, declaring] = TypeOf<ResFancyTuning>()->BindField(&tuning, "count");
  ASSERT_NE(field, nullptr);
  // "count" is declared in ResTuning, whose part may start at another address than the whole
  // object; the cast applies the same offset that BindField must.
  EXPECT_EQ(declaring, static_cast<ResTuning*>(&tuning));
  EXPECT_EQ(TypeOf<ResFancyTuning>()->BindField(&tuning, "wings").first, nullptr);
}

TEST(TypeInfo, KeepsMarkersAndCallsMethodsByName) {
  // Base fields are listed first, so taps is at index 0 only while engine::Component registers no
  // fields.
  EXPECT_TRUE(TypeOf<MetaCounter>()->AllFields()[0]->HasMarker("hidden"));
  MetaCounter counter;
  const auto* type = TypeOf<MetaCounter>();
  EXPECT_TRUE(type->HasMethod("Tap"));
  EXPECT_FALSE(type->HasMethod("Jump"));
  auto [tap, object] = type->BindMethod(&counter, "Tap");
  ASSERT_NE(tap, nullptr);
  // Tap takes no argument, so null is passed; Add below receives the 5.
  tap->invoke(object, nullptr);
  EXPECT_EQ(counter.taps, 1);
  auto [add, same] = type->BindMethod(&counter, "Add");
  EXPECT_TRUE(add->takesArgument);
  add->invoke(same, 5);
  EXPECT_EQ(counter.last, 5);
}

TEST(TypeInfo, CreatesAssetsAndComponents) {
  EXPECT_NE(TypeOf<ResTuning>()->Create(), nullptr);
  // The created component lives only until the end of this expression, so the raw pointer is
  // compared here and must not be kept.
  EXPECT_NE(dynamic_cast<MetaCounter*>(TypeOf<MetaCounter>()->CreateComponent().get()), nullptr);
  EXPECT_EQ(TypeOf<ResTuning>()->CreateComponent(), nullptr);
}

}  // namespace
