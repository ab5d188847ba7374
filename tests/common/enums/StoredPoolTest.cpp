// The pools as stored members: their members round-trip, OnDeserialize runs after the load, and
// the converter it registers follows the pool as it is afterwards.
#include "common/enums/StoredPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/enums/EnumPool.h"
#include "common/enums/Enumed.h"
#include "common/enums/Indexed.h"
#include "common/enums/IndexedPool.h"
#include "tests/support/XmlRoundTrip.h"

namespace {

using com::veltorn::common::enums::Enumed;
using com::veltorn::common::enums::EnumPool;
using com::veltorn::common::enums::Indexed;
using com::veltorn::common::enums::IndexedPool;
using namespace com::veltorn::common::serialization;
using engine::meta::Attrs;

// The inherited constructor names a skin made in code, while a loaded one gets its name through
// SetName: _name belongs to the base, so the registration goes through a getter and setter pair.
struct PoolSkin : Enumed {
  using Enumed::Enumed;
  PoolSkin() = default;
  std::string NameText() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  std::string colour;
};
struct Wardrobe {
  EnumPool<PoolSkin> skins;
};
// Holds a whole skin but is registered as an attribute, so its value has to shrink to one piece of
// text; the pool's converter makes that the skin's name.
struct Outfit {
  std::shared_ptr<PoolSkin> worn;
};

struct PoolSlot : Indexed {
  int size = 0;
};
struct Locker {
  IndexedPool<PoolSlot> slots;
};
// Same arrangement as Outfit, except that the text standing for a slot is its index.
struct Ticket {
  std::shared_ptr<PoolSlot> slot;
};

using testing_support::Loaded;
using testing_support::Stored;

}  // namespace

VORN_TYPE(PoolSkin) {
  t.Property("name", &PoolSkin::NameText, &PoolSkin::SetName, Attrs(SerializeAsAttributeAttribute()));
  t.Field("colour", &PoolSkin::colour, Attrs(SerializeAsAttributeAttribute()));
}
VORN_TYPE(Wardrobe) { t.Field("skins", &Wardrobe::skins, Attrs(SerializeDataAttribute())); }
VORN_TYPE(Outfit) { t.Field("worn", &Outfit::worn, Attrs(SerializeAsAttributeAttribute())); }
VORN_TYPE(PoolSlot) { t.Field("size", &PoolSlot::size, Attrs(SerializeAsAttributeAttribute())); }
VORN_TYPE(Locker) { t.Field("slots", &Locker::slots, Attrs(SerializeDataAttribute())); }
VORN_TYPE(Ticket) { t.Field("slot", &Ticket::slot, Attrs(SerializeAsAttributeAttribute())); }

namespace {

TEST(StoredPool, AnEnumPoolRoundTripsAndItsConverterFollowsThePool) {
  Wardrobe wardrobe;
  for (const char* name : {"red", "blue"}) wardrobe.skins.AddEnum(std::make_shared<PoolSkin>(name));
  wardrobe.skins.GetByName("red")->colour = "r";
  const std::string xml = Stored(wardrobe);
  // The index is absent from the document, as a skin's number comes from its place in the pool it
  // joins. An empty colour is still written.
  EXPECT_EQ(xml,
            "<Wardrobe>\n  <skins>\n    <PoolSkin name=\"red\" colour=\"r\" />\n"
            "    <PoolSkin name=\"blue\" colour=\"\" />\n  </skins>\n</Wardrobe>\n");
  EXPECT_NE(engine::meta::Registry::Get().Find("EnumPoolOfPoolSkin"), nullptr);

  Wardrobe kept;
  // With old at index 0, the loaded red and blue become 1 and 2, although blue is second in the
  // document.
  kept.skins.AddEnum(std::make_shared<PoolSkin>("old"));
  const Wardrobe back = Loaded(xml, kept);
  ASSERT_EQ(back.skins.Values().Count(), 3) << "loaded members join those already there";
  EXPECT_EQ(back.skins.GetByName("red")->colour, "r");
  EXPECT_EQ(back.skins.GetByName("blue")->Index(), 2) << "numbered after the load";

  // The load registered the pool as the converter of its members: references are names now.
  Outfit outfit;
  outfit.worn = back.skins.GetByName("blue");
  EXPECT_EQ(Stored(outfit), "<Outfit worn=\"blue\" />\n");
  // Pointers are compared: the name must resolve to the pool's own skin, not to an equal copy.
  EXPECT_EQ(Loaded<Outfit>("<Outfit worn='blue'/>").worn, back.skins.GetByName("blue"));
  Wardrobe grown = back;  // a copy has members of its own
  grown.skins.AddEnum(std::make_shared<PoolSkin>("gold"));
  // The converter reads back's pool, where gold is still absent, so an unknown name gives a null
  // reference and no error.
  EXPECT_EQ(Loaded<Outfit>("<Outfit worn='gold'/>").worn, nullptr);
  auto gold = std::make_shared<PoolSkin>("gold");
  const_cast<EnumPool<PoolSkin>&>(back.skins).AddEnum(gold);
  EXPECT_EQ(Loaded<Outfit>("<Outfit worn='gold'/>").worn, gold) << "a member added later converts";
}

TEST(StoredPool, AnIndexedPoolRoundTripsAndItsConverterFollowsThePool) {
  Locker locker;
  // Sizes 3 and 5 take indices 0 and 1, so index 1 must still give size 5 after the round trip.
  for (int size : {3, 5}) {
    auto slot = std::make_shared<PoolSlot>();
    slot->size = size;
    locker.slots.AddIndexed(slot);
  }
  const Locker back = Loaded<Locker>(Stored(locker));
  ASSERT_EQ(back.slots.Values().Count(), 2);
  EXPECT_EQ(back.slots.GetByIndex(1)->size, 5);
  Ticket ticket;
  ticket.slot = back.slots.GetByIndex(1);
  EXPECT_EQ(Stored(ticket), "<Ticket slot=\"1\" />\n");
  auto later = std::make_shared<PoolSlot>();
  const_cast<IndexedPool<PoolSlot>&>(back.slots).AddIndexed(later);
  // Two slots were loaded, so later has index 2, and that text must convert to this very object.
  EXPECT_EQ(Loaded<Ticket>("<Ticket slot='2'/>").slot, later);
}

}  // namespace
