/*
 * Checks the bookkeeping beneath object storage: numbering of repeated child names, transactions
 * that restore the level, reading of single values, and enumerations stored by name.
 * CountingProcessor exposes the numbering and ties it to entering and leaving levels. The
 * enumeration tests run a pool through a load first, since that registers the converter which
 * later processors use.
 */
#include "common/save/SaveProcessor.h"

#include <gtest/gtest.h>

#include "common/enums/EnumPool.h"
#include "common/enums/Enumed.h"
#include "common/logic/LogicOperation.h"
#include "common/save/SaveProcessorXml.h"
#include "common/serialization/SerializeAttribute.h"
#include "engine/meta/Type.h"

using com::veltorn::common::save::SaveProcessorXml;
namespace serialization = com::veltorn::common::serialization;

namespace {

// A processor that pairs every level with the numbering of repeated child names.
class CountingProcessor : public SaveProcessorXml {
 public:
  CountingProcessor() : SaveProcessorXml(std::nullopt) {}
  using SaveProcessor::AddLevelToStructure;
  using SaveProcessor::RemoveLevelFromStructure;
  bool AddLevel(const std::string& name, bool omitted, bool add) override {
    // Omitted levels are not counted; RemoveOneLevel applies the same test, so entries and exits
    // stay balanced.
    if (!omitted) AddLevelToStructure(name);
    return SaveProcessorXml::AddLevel(name, omitted, add);
  }
  void RemoveOneLevel(bool omitted) override {
    if (!omitted) RemoveLevelFromStructure();
    SaveProcessorXml::RemoveOneLevel(omitted);
  }
};

class Rank : public com::veltorn::common::enums::Enumed {
 public:
  using Enumed::Enumed;
  Rank() = default;
};
struct Ranked {
  std::shared_ptr<Rank> rank;
};

}  // namespace

// Storing rank as an attribute needs it as a single text, which the pool's converter supplies as
// the member's name.
VORN_TYPE(Ranked) {
  t.Field("rank", &Ranked::rank,
          engine::meta::Attrs(serialization::SerializeAsAttributeAttribute()));
}

namespace {

TEST(SaveProcessor, NumbersRepeatedChildNamesPerLevel) {
  CountingProcessor processor;
  for (int expected = 0; expected < 3; ++expected) {
    // Leaving the level and entering it again under the same parent gives 0, 1, 2.
    EXPECT_EQ(processor.AddLevelToStructure("item"), expected);
    processor.RemoveLevelFromStructure();
  }
  EXPECT_EQ(processor.AddLevelToStructure("other"), 0);
  // The level "other" is still open, so this "item" is its child, not a fourth one beside the
  // earlier three.
  EXPECT_EQ(processor.AddLevelToStructure("item"), 0) << "a new level counts afresh";
}

TEST(SaveProcessor, EndingATransactionLeavesTheLevelsItEntered) {
  CountingProcessor counting;
  counting.AddLevel("root", false, true);
  counting.BeginTransaction();
  counting.AddLevel("a", false, true);
  counting.AddLevel("b", false, true);
  counting.EndTransaction();
  // EndTransaction has to leave both b and a; otherwise the field would land on one of them
  // instead of the root.
  counting.AddField("back", "1");
  EXPECT_EQ(counting.ToText(), "<root back=\"1\">\n  <a>\n    <b />\n  </a>\n</root>\n");

  SaveProcessorXml plain(std::nullopt);  // does not count levels: ending must not spin
  plain.BeginTransaction();
  plain.AddLevel("a", false, true);
  plain.EndTransaction();
}

TEST(SaveProcessor, GetAnyValueReadsAFieldOrElseAChildsText) {
  SaveProcessorXml processor("<c a='1'><a>2</a><b>3</b></c>", std::nullopt);
  // The name exists both as a field with 1 and as a child with 2, and the field wins.
  EXPECT_EQ(processor.GetAnyValue("a"), "1");
  EXPECT_EQ(processor.GetAnyValue("b"), "3");
  EXPECT_EQ(processor.GetAnyValue("z"), std::nullopt);
  EXPECT_EQ(processor.GetField("z"), std::nullopt);
  EXPECT_EQ(processor.GetData("b"), "3") << "the current element is still the root";
}

TEST(SaveProcessor, APoolAfterLoadingStoresReferencesToItsMembersByName) {
  com::veltorn::common::enums::EnumPool<Rank> pool;
  for (const char* name : {"private", "sergeant", "captain"}) pool.AddEnum(std::make_shared<Rank>(name));
  SaveProcessorXml loading("<Pool/>", std::nullopt);
  pool.OnDeserialize(loading);
  // The index follows the order of adding, so captain, the third, has 2.
  EXPECT_EQ(pool.Values()[2]->Index(), 2);
  EXPECT_TRUE(loading.HasConverter(engine::meta::Describe<Rank>()));

  Ranked ranked{pool.Values()[2]};
  // This is a different processor from the one given to the pool, yet it writes the member by
  // name, so the registered converter is not tied to one processor.
  SaveProcessorXml saving(std::nullopt);
  saving.SaveObject(ranked);
  EXPECT_EQ(saving.ToText(), "<Ranked rank=\"captain\" />\n");
  Ranked back;
  SaveProcessorXml reading(saving.ToText(), std::nullopt);
  reading.LoadObject(back);
  // Comparing the pointers shows that loading yields the pool's own member and not a copy.
  EXPECT_EQ(back.rank, pool.Values()[2]);
}

TEST(SaveProcessor, AnObjectEnumerationComesFromTheValueNamedAfterItsType) {
  using com::veltorn::common::logic::LogicOperation;
  SaveProcessorXml processor("<Config><LogicOperation>ge</LogicOperation></Config>", std::nullopt);
  EXPECT_EQ(LogicOperation::CreateFromConfig(processor), &LogicOperation::GreaterOrEqual);
  SaveProcessorXml missing("<Config LogicOperation='GE'/>", std::nullopt);
  // The value is found as an attribute this time, but the name lookup is case-sensitive, so GE
  // matches nothing.
  EXPECT_EQ(LogicOperation::CreateFromConfig(missing), nullptr);
}

}  // namespace
