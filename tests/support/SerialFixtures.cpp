/*
 * Describes the fixture types to the engine's type registry, so the serializer can reach their
 * members by name. The attributes on a member choose its stored form: a level of its own, an
 * attribute, a collection, or a value whose actual class may be derived. Many types differ from a
 * neighbour in one such choice, which is what a test can then compare. A member left out here is
 * unknown to the registry, so a new field in the header needs a line here too.
 */
#include "tests/support/SerialFixtures.h"

#include "common/serialization/SerializeAttribute.h"
#include "engine/meta/Type.h"

using namespace serial_fixtures;
using namespace com::veltorn::common::serialization;
using engine::meta::Attrs;

// Angry is 2 although it is second in the list, so a name's position cannot stand in for its
// value.
VORN_ENUM(serial_fixtures::Mood, {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});

// Has no members to store, but is registered so that Sword and Bow can name it as their base.
VORN_TYPE(serial_fixtures::Weapon) {}
VORN_TYPE(serial_fixtures::Sword) { t.Base<Weapon>(); }
VORN_TYPE(serial_fixtures::Bow) {
  t.Base<Weapon>();
  t.Field("arrows", &Bow::arrows, Attrs(SerializeAsAttributeAttribute()));
}

VORN_TYPE(serial_fixtures::Hero) {
  t.Field("level", &Hero::level, Attrs(SerializeDataAttribute()));
  t.Field("title", &Hero::title, Attrs(SerializeAsAttributeAttribute()));
  // The pointer is to the abstract Weapon, so the object behind it is a Sword, a Bow or null.
  t.Field("weapon", &Hero::weapon, Attrs(SerializeInheritedAttribute("weapon")));
}

VORN_TYPE(serial_fixtures::Basics) {
  t.Field("flag", &Basics::flag, Attrs(SerializeDataAttribute()));
  t.Field("letter", &Basics::letter, Attrs(SerializeDataAttribute()));
  t.Field("tiny", &Basics::tiny, Attrs(SerializeDataAttribute()));
  t.Field("small", &Basics::small, Attrs(SerializeDataAttribute()));
  t.Field("big", &Basics::big, Attrs(SerializeDataAttribute()));
  t.Field("huge", &Basics::huge, Attrs(SerializeDataAttribute()));
  t.Field("ratio", &Basics::ratio, Attrs(SerializeDataAttribute()));
  t.Field("precise", &Basics::precise, Attrs(SerializeDataAttribute()));
  t.Field("text", &Basics::text, Attrs(SerializeDataAttribute()));
  // The one member here stored as an attribute rather than a level.
  t.Field("mood", &Basics::mood, Attrs(SerializeAsAttributeAttribute()));
}

VORN_TYPE(serial_fixtures::Point) {
  t.Field("x", &Point::x, Attrs(SerializeAsAttributeAttribute()));
  t.Field("y", &Point::y, Attrs(SerializeAsAttributeAttribute()));
}
VORN_TYPE(serial_fixtures::Counter) { t.Field("value", &Counter::value, Attrs(SerializeDataAttribute())); }
// Three ways to name a member: at omits its name, so x and y go straight into the parent; count is
// an attribute with its name spelled out; note is stored as "remark", not under its member name.
VORN_TYPE(serial_fixtures::Flat) {
  t.Field("at", &Flat::at, Attrs(SerializeDataAttribute(FieldOmitName::True)));
  t.Field("count", &Flat::count, Attrs(SerializeAsAttributeAttribute("count")));
  t.Field("note", &Flat::note, Attrs(SerializeDataAttribute("remark")));
}

VORN_TYPE(serial_fixtures::Unit) { t.Field("hp", &Unit::hp, Attrs(SerializeDataAttribute())); }
VORN_TYPE(serial_fixtures::Soldier) {
  // hp is not repeated here; it comes from the base's registration.
  t.Base<Unit>();
  t.Field("rank", &Soldier::rank, Attrs(SerializeDataAttribute()));
}

VORN_TYPE(serial_fixtures::Armory) {
  t.Field("numbers", &Armory::numbers, Attrs(SerializeCollectionAttribute()));
  t.Field("weapons", &Armory::weapons, Attrs(SerializeCollectionAttribute()));
  // Omits its name, unlike the two collections above.
  t.Field("points", &Armory::points, Attrs(SerializeCollectionAttribute(FieldOmitName::True)));
}

VORN_TYPE(serial_fixtures::Gauge) {
  // _level is private, so it is read and written through the getter and setter instead of a member
  // pointer.
  t.Property("Level", &Gauge::Level, &Gauge::SetLevel, Attrs(SerializeAsAttributeAttribute()));
}

VORN_TYPE(serial_fixtures::Quiet) {
  t.Field("volume", &Quiet::volume, Attrs(SerializeDataAttribute()));
  t.Invocable("Shout", &Quiet::Shout, {engine::meta::Access::Public, Attrs(OnSerialize())});
  // The access given here is what the registry records; in C++ all three methods are public. The
  // counters they raise are not registered, so they are not part of the stored data.
  t.Invocable("Whisper", &Quiet::Whisper, {engine::meta::Access::Private, Attrs(OnSerialize())});
  t.Invocable("Loaded", &Quiet::Loaded, {engine::meta::Access::Private, Attrs(OnDeserialize())});
}
VORN_TYPE(serial_fixtures::Loud) { t.Base<Quiet>(); }

VORN_TYPE(serial_fixtures::Needy) {
  // Marked as required; where below is not.
  t.Field("must", &Needy::must, Attrs(SerializeDataAttribute("must", FieldRequired::True)));
  t.Field("where", &Needy::where, Attrs(SerializeAsAttributeAttribute()));
}

VORN_TYPE(serial_fixtures::Savables) {
  // The two members differ only in the savable mark.
  t.Field("kept", &Savables::kept, Attrs(SerializeDataAttribute(), SavableAttribute()));
  t.Field("skipped", &Savables::skipped, Attrs(SerializeDataAttribute()));
}

VORN_TYPE(serial_fixtures::Clash) {
  // Neither side has a name, unlike Hero's weapon, so a stored Sword could belong to left or to
  // right.
  t.Field("left", &Clash::left, Attrs(SerializeInheritedAttribute()));
  t.Field("right", &Clash::right, Attrs(SerializeInheritedAttribute()));
}

VORN_TYPE(serial_fixtures::Node) {
  t.Field("value", &Node::value, Attrs(SerializeDataAttribute()));
  // Keeps its name, so each node is nested in a level of its own and the chain ends at a null
  // next.
  t.Field("next", &Node::next, Attrs(SerializeDataAttribute()));
}

VORN_TYPE(serial_fixtures::Tree) {
  t.Field("name", &Tree::name, Attrs(SerializeAsAttributeAttribute()));
  t.Field("kids", &Tree::kids, Attrs(SerializeCollectionAttribute()));
}

VORN_TYPE(serial_fixtures::Part) {
  t.Field("weight", &Part::weight, Attrs(SerializeAsAttributeAttribute()));
}
VORN_TYPE(serial_fixtures::Leaf) { t.Base<Part>(); }
VORN_TYPE(serial_fixtures::Group) {
  t.Base<Part>();
  // Elements are held as Part pointers, so a list can mix leaves and further groups. weight is
  // registered once, on Part.
  t.Field("parts", &Group::parts, Attrs(SerializeCollectionAttribute()));
  t.Field("spare", &Group::spare, Attrs(SerializeInheritedAttribute("spare")));
}

VORN_TYPE(serial_fixtures::Ledger) {
  t.Field("scores", &Ledger::scores, Attrs(SerializeCollectionAttribute()));
  t.Field("racks", &Ledger::racks, Attrs(SerializeCollectionAttribute()));
  t.Field("notes", &Ledger::notes, Attrs(SerializeCollectionAttribute()));
  // The three times differ in precision: whole seconds here, microseconds in exact, whole days in
  // day.
  t.Field("when", &Ledger::when, Attrs(SerializeAsAttributeAttribute()));
  t.Field("exact", &Ledger::exact, Attrs(SerializeDataAttribute()));
  t.Field("day", &Ledger::day, Attrs(SerializeDataAttribute()));
  t.Field("mood", &Ledger::mood, Attrs(SerializeAsAttributeAttribute()));
}

// A registration covers one instance only; Wrap of another type would need its own.
VORN_TYPE(serial_fixtures::Wrap<int>) {
  t.Field("value", &Wrap<int>::value, Attrs(SerializeAsAttributeAttribute()));
}
// The preprocessor splits this argument at the comma inside the angle brackets, so the macro has
// to accept more than one argument.
VORN_TYPE(serial_fixtures::Pair<std::string, int>) {
  t.Field("first", &Pair<std::string, int>::first, Attrs(SerializeDataAttribute()));
  t.Field("second", &Pair<std::string, int>::second, Attrs(SerializeDataAttribute()));
}
VORN_TYPE(serial_fixtures::Wrapped) {
  t.Field("wrap", &Wrapped::wrap, Attrs(SerializeDataAttribute()));
  t.Field("pair", &Wrapped::pair, Attrs(SerializeDataAttribute()));
}

VORN_TYPE(serial_fixtures::Unstorable) {
  t.Field("tags", &Unstorable::tags, Attrs(SerializeDataAttribute()));
}
VORN_TYPE(serial_fixtures::UnstorableInMap) {
  // The set sits inside the map's value type, so it is found only by looking through the map.
  t.Field("tagsByName", &UnstorableInMap::tagsByName, Attrs(SerializeDataAttribute()));
}
VORN_TYPE(serial_fixtures::EndlessNode) {
  t.Field("value", &EndlessNode::value, Attrs(SerializeDataAttribute()));
  // Differs from Node's next in omitting its name, so no level separates one node from the one
  // inside it.
  t.Field("more", &EndlessNode::more, Attrs(SerializeDataAttribute(FieldOmitName::True)));
}
// Here the circle takes two types: inner leads to outer and back, and neither holds itself
// directly.
VORN_TYPE(serial_fixtures::EndlessInner) {
  t.Field("outer", &EndlessInner::outer, Attrs(SerializeDataAttribute(FieldOmitName::True)));
}
VORN_TYPE(serial_fixtures::EndlessOuter) {
  t.Field("inner", &EndlessOuter::inner, Attrs(SerializeDataAttribute(FieldOmitName::True)));
}

VORN_TYPE(serial_fixtures::Tagged) {
  t.Field("id", &Tagged::id, Attrs(SerializeAsAttributeAttribute()));
  t.Field("score", &Tagged::score, Attrs(SerializeAsAttributeAttribute()));
}
VORN_TYPE(serial_fixtures::Board) {
  t.Field("rows", &Board::rows, Attrs(SerializeCollectionAttribute()));
  // Same element type as rows, but held by pointer, so two entries can be the same object.
  t.Field("shared", &Board::shared, Attrs(SerializeCollectionAttribute()));
}
