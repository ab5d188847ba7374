/*
 * Pins down the XML that objects are stored as and how documents are loaded back. Objects go
 * through Stored or a processor to text, which is compared with an exact document or loaded again
 * and compared member by member. Failures go the other way: small helpers turn a refused save or
 * load into its message, so tests can compare the wording, the byte offset or the member path.
 * Loading also keeps a process-wide list of recently loaded member names, which the last test
 * clears before relying on it.
 */
#include "common/save/SaveProcessorXml.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/serialization/MemberWrapper.h"
#include "common/serialization/SerializeExceptions.h"
#include "tests/support/SerialFixtures.h"
#include "tests/support/XmlRoundTrip.h"

using namespace serial_fixtures;
using com::veltorn::common::save::SaveLoadParams;
using com::veltorn::common::save::SaveProcessorXml;
using com::veltorn::common::serialization::SerializeError;

namespace {

using testing_support::Loaded;
using testing_support::Stored;

TEST(SaveProcessorXml, StoresAttributesAndLevelsAndDropsWhatWroteNothing) {
  Hero hero;
  hero.level = 3;
  hero.title = "Red";
  // The sword has nothing of its own to write, so the whole weapon level is dropped. Inside a list
  // an empty element is kept instead, as the Armory case below shows.
  hero.weapon = std::make_shared<Sword>();
  EXPECT_EQ(Stored(hero), "<Hero title=\"Red\">\n  <level>3</level>\n</Hero>\n");
}

TEST(SaveProcessorXml, StoresTheExactDocumentOfSmallFixtures) {
  Hero archer;
  archer.weapon = std::make_shared<Bow>();
  static_cast<Bow&>(*archer.weapon).arrows = 5;
  Flat flat;
  flat.at = {1, 2};
  flat.count.value = 7;
  Soldier soldier;
  soldier.hp = 9;
  soldier.rank = 2;
  Armory armory;
  armory.numbers = {4, 5};
  // The null slot leaves no trace, so a list stored with three entries comes back with two, and
  // positions after a null would shift.
  armory.weapons = {std::make_shared<Bow>(), std::make_shared<Sword>(), nullptr};
  armory.points = {{1, 1}};
  // Every document is stored while this table is being built, so an exception from one of them
  // ends the test before any comparison is made.
  struct Case {
    std::string what, stored, expected;
  } cases[] = {
      {"a derived value sits in a level named after its type", Stored(archer),
       "<Hero title=\"\">\n  <level>0</level>\n  <weapon>\n    <Bow arrows=\"5\" />\n"
       "  </weapon>\n</Hero>\n"},
      {"an omitted outer name writes into the parent; an empty text stays", Stored(flat),
       "<Flat x=\"1\" y=\"2\" count=\"7\">\n  <remark></remark>\n</Flat>\n"},
      {"own members first, then the base's", Stored(soldier),
       "<Soldier>\n  <rank>2</rank>\n  <hp>9</hp>\n</Soldier>\n"},
      {"each element under its own type, an empty one kept; empty slots left out", Stored(armory),
       "<Armory>\n  <numbers>\n    <Int32>4</Int32>\n    <Int32>5</Int32>\n  </numbers>\n"
       "  <weapons>\n    <Bow arrows=\"0\" />\n    <Sword></Sword>\n  </weapons>\n"
       "  <Point x=\"1\" y=\"1\" />\n</Armory>\n"},
      {"only the root is left when nothing was written", Stored(Armory{}), "<Armory />\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.stored, c.expected) << c.what;
}

TEST(SaveProcessorXml, RoundTripsEveryBasicKind) {
  Basics basics;
  basics.flag = true;
  basics.letter = 'Z';
  basics.tiny = -7;
  basics.small = 65535;
  // This is -(2^53 + 1), which a double cannot hold, so a detour through floating point would
  // change it. The value below is the largest unsigned 64-bit number and would not fit a signed
  // one.
  basics.big = -9007199254740993LL;
  basics.huge = 18446744073709551615ULL;
  // Must be written as 0.1, the short form that reads back to the same float, and not as the
  // digits of its nearest double.
  basics.ratio = 0.1f;
  basics.precise = 1e-300;
  // Mixes characters of several bytes with ones that XML needs escaped, so both the encoding and
  // the escaping have to survive the trip.
  basics.text = "Привет, <мир> & \"всё\"";
  basics.mood = Mood::Angry;
  const std::string xml = Stored(basics);
  EXPECT_NE(xml.find("<ratio>0.1</ratio>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<flag>True</flag>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("mood=\"Angry\""), std::string::npos) << xml;
  const Basics back = Loaded<Basics>(xml);
  EXPECT_EQ(back.flag, true);
  EXPECT_EQ(back.letter, 'Z');
  EXPECT_EQ(back.tiny, -7);
  EXPECT_EQ(back.small, 65535);
  EXPECT_EQ(back.big, basics.big);
  EXPECT_EQ(back.huge, basics.huge);
  EXPECT_EQ(back.ratio, 0.1f);
  EXPECT_EQ(back.precise, 1e-300);
  EXPECT_EQ(back.text, basics.text);
  EXPECT_EQ(back.mood, Mood::Angry);
}

TEST(SaveProcessorXml, RoundTripsCompositePolymorphicAndCollectionMembers) {
  Hero hero;
  hero.level = 12;
  hero.title = "Blue";
  auto bow = std::make_shared<Bow>();
  bow->arrows = 30;
  hero.weapon = bow;
  const Hero heroBack = Loaded<Hero>(Stored(hero));
  EXPECT_EQ(heroBack.level, 12);
  EXPECT_EQ(heroBack.title, "Blue");
  // The level named Bow tells the loader which derived type to create. This check must come first,
  // since the static_cast below is undefined for another type.
  ASSERT_NE(dynamic_cast<Bow*>(heroBack.weapon.get()), nullptr);
  EXPECT_EQ(static_cast<Bow&>(*heroBack.weapon).arrows, 30);

  Armory armory;
  armory.numbers = {1, -2, 3};
  armory.weapons = {std::make_shared<Sword>(), bow};
  armory.points = {{1, 2}, {3, 4}};
  const Armory armoryBack = Loaded<Armory>(Stored(armory));
  EXPECT_EQ(armoryBack.numbers, armory.numbers);
  ASSERT_EQ(armoryBack.weapons.size(), 2u);
  EXPECT_NE(dynamic_cast<Sword*>(armoryBack.weapons[0].get()), nullptr);
  EXPECT_EQ(dynamic_cast<Bow&>(*armoryBack.weapons[1]).arrows, 30);
  ASSERT_EQ(armoryBack.points.size(), 2u);
  EXPECT_EQ(armoryBack.points[1].y, 4);

  Flat flat;
  flat.at = {5, 6};
  flat.count.value = 8;
  flat.note = "n";
  const Flat flatBack = Loaded<Flat>(Stored(flat));
  EXPECT_EQ(flatBack.at.x, 5);
  EXPECT_EQ(flatBack.count.value, 8);
  EXPECT_EQ(flatBack.note, "n");

  Gauge gauge;
  gauge.SetLevel(4);
  EXPECT_EQ(Stored(gauge), "<Gauge Level=\"4\" />\n");
  EXPECT_EQ(Loaded<Gauge>(Stored(gauge)).Level(), 4);
}

TEST(SaveProcessorXml, LoadsFromTheRootOrItsChildNamedAfterTheType) {
  // The root is not named Hero, so its Hero child is used. In the next line there is no such
  // child, and the root itself is read whatever its name.
  EXPECT_EQ(Loaded<Hero>("<Save><Hero><level>4</level></Hero></Save>").level, 4);
  EXPECT_EQ(Loaded<Hero>("<Anything><level>5</level></Anything>").level, 5);
}

TEST(SaveProcessorXml, LoadingKeepsWhatTheDocumentDoesNotHoldAndAppendsToLists) {
  SaveProcessorXml processor("<Armory><numbers><Int32>7</Int32><Bogus>1</Bogus></numbers>"
                             "<weapons><Sword/><Hero/><Bow arrows='2'/></weapons></Armory>",
                             std::nullopt);
  Armory armory;
  // Lists are extended, not replaced: 1 is kept and 7 follows it, while Bogus is passed over
  // without an error. Points stays at one item because the document holds none. Loading twice into
  // the same object would therefore double its lists.
  armory.numbers = {1};
  armory.points = {{9, 9}};
  processor.LoadObject(armory);
  EXPECT_EQ(armory.numbers, (std::vector<int>{1, 7}));
  ASSERT_EQ(armory.weapons.size(), 2u) << "a level that is no weapon type is skipped";
  EXPECT_EQ(armory.points.size(), 1u);
}

TEST(SaveProcessorXml, TextLosesEveryTabAndLineFeed) {
  // The characters are removed inside the text as well as at its ends, so text of several lines
  // comes back joined into one. A carriage return is kept, as a later test shows.
  EXPECT_EQ(Loaded<Basics>("<Basics><text>\ta\nb\t\nc\n</text></Basics>").text, "abc");
}

TEST(SaveProcessorXml, OnSerializeMethodsAreFoundAtEveryLevelThatSeesThem) {
  Loud loud;
  Stored(loud);
  // A public method runs once for each class level that sees it, so one store calls it twice here.
  // Such a method has to bear being repeated.
  EXPECT_EQ(loud.shouts, 2) << "public, seen from Loud and from Quiet";
  EXPECT_EQ(loud.whispers, 1) << "private, seen from Quiet only";
  SaveProcessorXml processor("<Loud />", std::nullopt);
  processor.LoadObject(loud);
  EXPECT_EQ(loud.loads, 1);
}

TEST(SaveProcessorXml, SavableSwitchesChooseTheMembers) {
  Savables savables{1, 2};
  // The two switches are separate: this pair stores just the savable members, and the reverse pair
  // below passes over them, so kept stays at 10 although the document has 1 for it.
  SaveProcessorXml only(SaveLoadParams{false, true});
  only.SaveObject(savables);
  EXPECT_EQ(only.ToText(), "<Savables>\n  <kept>1</kept>\n</Savables>\n");

  Savables target{10, 20};
  SaveProcessorXml skip("<Savables><kept>1</kept><skipped>2</skipped></Savables>",
                        SaveLoadParams{true, false});
  skip.LoadObject(target);
  EXPECT_EQ(target.kept, 10);
  EXPECT_EQ(target.skipped, 2);
}

TEST(SaveProcessorXml, BadDocumentsGiveTheirErrors) {
  // Each message is a fragment searched for in the error, so the Bad XML rows do not fix the
  // offset; OnlyWellFormedDocumentsLoad does that. The number 99999999999 lies beyond the Int32
  // maximum of 2147483647. The value 4294967298 is 2^32 + 2, so cutting it to 32 bits would
  // quietly give 2. Names of enum values must match in case, hence the refusal of angry.
  struct Case {
    std::string xml, message;
  } cases[] = {
      {"<Hero><level>3</level>", "Bad XML at offset"},
      {"", "Bad XML"},
      {"<Hero><level>1</level><level>2</level></Hero>", "Too much elements with name level"},
      {"<Hero><level>three</level></Hero>", "Cannot convert \"three\" to Int32"},
      {"<Hero><level></level></Hero>", "Cannot convert \"\" to Int32"},
      {"<Hero><level>99999999999</level></Hero>", "Cannot convert \"99999999999\" to Int32"},
      {"<Basics mood='angry'/>", "Requested value 'angry' was not found in Mood"},
      {"<Basics mood='4294967298'/>", "Requested value '4294967298' was not found in Mood"},
      {"<Basics><flag>yes</flag></Basics>", "Cannot convert \"yes\" to Boolean"},
      {"<Needy where='1'><must>1</must></Needy>", "ComplexTypeWrapper: Can't load as attribute : "},
  };
  for (const Case& c : cases) {
    try {
      // Built inside the try so that an error counts whether it comes from parsing the text or
      // from loading the object.
      SaveProcessorXml processor(c.xml, std::nullopt);
      // The type to load is picked by searching the text for its name, and whatever mentions
      // neither Needy nor Basics is loaded as a Hero. A new row for another type needs a branch
      // here.
      if (c.xml.find("Needy") != std::string::npos) {
        Needy needy;
        processor.LoadObject(needy);
      } else if (c.xml.find("Basics") != std::string::npos) {
        Basics basics;
        processor.LoadObject(basics);
      } else {
        Hero hero;
        processor.LoadObject(hero);
      }
      ADD_FAILURE() << "no error for " << c.xml;
    } catch (const SerializeError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.xml << " gave: " << e.what();
    }
  }
}

// Runs one save on a fresh processor and returns the error's message. If nothing is refused it
// returns the stored document behind a prefix, so a failed comparison shows what was written.
std::string SaveError(const std::function<void(SaveProcessorXml&)>& save) {
  SaveProcessorXml processor(std::nullopt);
  try {
    save(processor);
  } catch (const SerializeError& e) {
    return e.what();
  }
  return "saved: " + processor.ToText();
}

std::string LoadError(const std::string& xml) {
  try {
    Loaded<Hero>(xml);
  } catch (const SerializeError& e) {
    return e.what();
  }
  return "loaded";
}

// Opens the given number of elements and closes them all again. Each opening tag is three bytes,
// so the tag of level n starts at offset 3 * (n - 1).
std::string Nested(int levels) {
  std::string xml;
  for (int i = 0; i < levels; ++i) xml += "<a>";
  for (int i = 0; i < levels; ++i) xml += "</a>";
  return xml;
}

// A chain of `length` nodes: the document nests one element per node.
std::shared_ptr<Node> Chain(int length) {
  std::shared_ptr<Node> head;
  // Built from the tail forwards, so the head holds 1 and the last node holds the length. A length
  // of 0 gives null.
  for (int i = length; i > 0; --i) {
    auto node = std::make_shared<Node>();
    node->value = i;
    node->next = head;
    head = node;
  }
  return head;
}

TEST(SaveProcessorXml, OnlyWellFormedDocumentsLoad) {
  // Offsets count bytes from 0 and point at the start of what is refused: the first Hero element
  // takes bytes 0 to 6, so the second root is reported at 7. With 257 levels, the tag that goes
  // too deep starts at 256 * 3 = 768. A hundred thousand levels give the same offset, so parsing
  // stops there and does not go on to the end of the text.
  struct Case {
    std::string what, xml, message;
  } cases[] = {
      {"two root elements", "<Hero/><Hero/>", "Bad XML at offset 7: junk after document element"},
      {"a duplicate attribute", "<Hero title='a' title='b'/>",
       "Bad XML at offset 16: duplicate attribute"},
      {"an undefined entity", "<Hero><level>&bogus;</level></Hero>",
       "Bad XML at offset 13: undefined entity"},
      {"a reference to character 0", "<Hero><level>&#0;</level></Hero>",
       "Bad XML at offset 13: reference to invalid character number"},
      {"invalid UTF-8", "<Hero title='\xC3\x28'/>", "Bad XML at offset 13: not well-formed (invalid token)"},
      {"a document type with an entity", "<!DOCTYPE Hero [<!ENTITY e 'x'>]><Hero title='&e;'/>",
       "Bad XML at offset 15: a document type declaration is not accepted"},
      {"an unclosed element", "<Hero><level>3</level>", "Bad XML at offset 22: no element found"},
      {"no element at all", "", "Bad XML at offset 0: no element found"},
      {"nesting one level too deep", Nested(257),
       "Bad XML at offset 768: elements nest deeper than 256 levels"},
      {"nesting a hundred thousand levels", Nested(100000),
       "Bad XML at offset 768: elements nest deeper than 256 levels"},
  };
  for (const Case& c : cases) EXPECT_EQ(LoadError(c.xml), c.message) << c.what;
  EXPECT_EQ(LoadError(Nested(256)), "loaded") << "the deepest document that loads";
}

TEST(SaveProcessorXml, TextThatXmlCannotCarryIsRefusedNamingTheMember) {
  // The byte is the zero-based position in the member's own text where the refused character
  // starts. The last two rows are well-known gaps in XML's character range: U+FFFE, and half of a
  // surrogate pair written as three bytes.
  struct Case {
    std::string title;
    std::size_t byte;
  } cases[] = {{"a\x01b", 1}, {"ok\xFF", 2}, {"a\xEF\xBF\xBE", 1}, {"\xED\xA0\x80", 0}};
  for (const Case& c : cases) {
    Hero hero;
    hero.title = c.title;
    EXPECT_EQ(SaveError([&](SaveProcessorXml& p) { p.SaveObject(hero); }),
              "Hero.title: the text holds a character XML cannot carry (byte " +
                  std::to_string(c.byte) + ")");
  }
  Tree tree;
  tree.kids = {std::make_shared<Tree>(), std::make_shared<Tree>()};
  // The tab at byte 3 is allowed and the bell at byte 13 is not, so the search has to go past the
  // first control character. The path must name the second child, not just the member.
  tree.kids[1]->name = "tab\t ok, bell\a not";
  EXPECT_EQ(SaveError([&](SaveProcessorXml& p) { p.SaveObject(tree); }),
            "Tree.kids[1].name: the text holds a character XML cannot carry (byte 13)");
  Hero fine;
  // A bare carriage return in an attribute would be turned into a space by XML's own
  // normalisation, so getting it back means it was written as a character reference.
  fine.title = "\t\r\n Привет ]]> <&\"'>";
  EXPECT_EQ(Loaded<Hero>(Stored(fine)).title, "\r Привет ]]> <&\"'>") << "tabs and line feeds go";
}

TEST(SaveProcessorXml, SelfReferencingTypesRoundTrip) {
  const auto chain = Chain(3);
  SaveProcessorXml chainIn(Stored(*chain), std::nullopt);
  const auto chainBack = chainIn.LoadObject<Node>();
  ASSERT_TRUE(chainBack->next && chainBack->next->next);
  EXPECT_EQ(chainBack->next->next->value, 3);
  EXPECT_EQ(chainBack->next->next->next, nullptr);

  Tree tree;
  tree.name = "root";
  tree.kids = {std::make_shared<Tree>(), std::make_shared<Tree>()};
  tree.kids[1]->name = "b";
  tree.kids[1]->kids = {std::make_shared<Tree>()};
  tree.kids[1]->kids[0]->name = "c";
  // The two documents are compared, so any member lost or changed at some depth shows up as a
  // difference in the text.
  EXPECT_EQ(Stored(Loaded<Tree>(Stored(tree))), Stored(tree));
  EXPECT_EQ(Loaded<Tree>(Stored(tree)).kids[1]->kids[0]->name, "c");

  Group group;
  auto inner = std::make_shared<Group>();
  inner->weight = 2;
  inner->parts = {std::make_shared<Leaf>()};
  group.parts = {inner, std::make_shared<Leaf>()};
  // An otherwise empty group still writes its weight attribute, so spare keeps its level, unlike
  // the sword that wrote nothing in the first test.
  group.spare = std::make_shared<Group>();
  EXPECT_EQ(Stored(group),
            "<Group weight=\"0\">\n  <parts>\n    <Group weight=\"2\">\n      <parts>\n"
            "        <Leaf weight=\"0\" />\n      </parts>\n    </Group>\n"
            "    <Leaf weight=\"0\" />\n  </parts>\n  <spare>\n    <Group weight=\"0\" />\n"
            "  </spare>\n</Group>\n");
  const Group back = Loaded<Group>(Stored(group));
  ASSERT_EQ(back.parts.size(), 2u);
  EXPECT_EQ(dynamic_cast<Group&>(*back.parts[0]).parts.size(), 1u);
  EXPECT_NE(dynamic_cast<Group*>(back.spare.get()), nullptr);
}

TEST(SaveProcessorXml, ACycleIsRefusedNamingTheMemberPath) {
  auto group = std::make_shared<Group>();
  // The path ends at the member that leads back to an object still being stored. Here that is the
  // first step, while the cases below need two.
  group->spare = group;
  EXPECT_EQ(SaveError([&](SaveProcessorXml& p) { p.SaveObject(*group); }),
            "Group.spare: the object holds itself through its members (a cycle) and cannot be "
            "stored");
  auto inner = std::make_shared<Group>();
  group->spare = nullptr;
  group->parts = {std::make_shared<Leaf>(), inner};
  inner->parts = {group};
  EXPECT_EQ(SaveError([&](SaveProcessorXml& p) { p.SaveObject(*group); }),
            "Group.parts[1].parts[0]: the object holds itself through its members (a cycle) and "
            "cannot be stored");
  auto a = Chain(2);
  // Node 1 leads to node 2 and back to node 1, so the path names next twice before the repeated
  // object is met.
  a->next->next = a;
  EXPECT_EQ(SaveError([&](SaveProcessorXml& p) { p.SaveObject(*a); }),
            "Node.next.next: the object holds itself through its members (a cycle) and cannot be "
            "stored");
  inner->parts.clear();  // the fixtures' cycles, broken so that they are freed
  a->next->next = nullptr;
  // The same object twice side by side is no cycle.
  auto leaf = std::make_shared<Leaf>();
  Group twice;
  // Only an object met again inside itself is refused. One that is shared between neighbours is
  // stored twice and loads as two separate elements.
  twice.parts = {leaf, leaf};
  EXPECT_EQ(Loaded<Group>(Stored(twice)).parts.size(), 2u);
}

TEST(SaveProcessorXml, AGraphNestedToTheLimitRoundTripsAndOneDeeperIsRefused) {
  // 255 nodes and the last one's value: 256 levels of elements.
  const auto deepest = Chain(255);
  SaveProcessorXml in(Stored(*deepest), std::nullopt);
  int length = 0;
  for (auto node = in.LoadObject<Node>(); node; node = node->next) ++length;
  EXPECT_EQ(length, 255);
  // Node 256 is reached through 255 next steps: the first three and last three are written out and
  // the other 249 counted. Its value would be level 257, one past the limit. The temporary chain
  // lives until the SaveObject call has finished, so the reference passed in stays valid.
  EXPECT_EQ(SaveError([&](SaveProcessorXml& p) { p.SaveObject(*Chain(256)); }),
            "Node.next.next.next.(249 more).next.next.next.value: elements nest deeper than 256 "
            "levels");
}

TEST(SaveProcessorXml, MapsDateTimesAndUnnamedEnumValuesRoundTrip) {
  using namespace std::chrono;
  Ledger ledger;
  // Added as b, a but expected as a, b: the map is written in key order, so the document does not
  // depend on the order of insertion.
  ledger.scores = {{"b", -1}, {"a", 3}};
  auto bow = std::make_shared<Bow>();
  bow->arrows = 5;
  ledger.racks = {{1, bow}};
  ledger.notes = {{Mood::Angry, {"x", "y"}}};
  ledger.when = sys_days(2027y / January / 4) + 8h + 1min + 19s;
  // Makes a fraction of 250003 microseconds, written as .250003; the time in whole seconds above
  // gets no fraction at all.
  ledger.exact = time_point_cast<microseconds>(ledger.when) + 250ms + 3us;
  // A day before 1970 is a negative count from the clock's epoch, and it must still be written as
  // a calendar date, at midnight.
  ledger.day = sys_days(1969y / December / 31);
  // The value 7 has no name, so it is written as digits and must load from them. This differs from
  // the number out of range that BadDocumentsGiveTheirErrors expects to be refused.
  ledger.mood = static_cast<Mood>(7);
  EXPECT_EQ(Stored(ledger),
            "<Ledger when=\"20270104T080119Z\" mood=\"7\">\n"
            "  <scores>\n"
            "    <KeyValuePairOfStringInt32>\n      <Key>a</Key>\n      <Value>3</Value>\n"
            "    </KeyValuePairOfStringInt32>\n"
            "    <KeyValuePairOfStringInt32>\n      <Key>b</Key>\n      <Value>-1</Value>\n"
            "    </KeyValuePairOfStringInt32>\n"
            "  </scores>\n"
            "  <racks>\n    <KeyValuePairOfInt32Weapon>\n      <Key>1</Key>\n      <Value>\n"
            "        <Bow arrows=\"5\" />\n      </Value>\n    </KeyValuePairOfInt32Weapon>\n"
            "  </racks>\n"
            "  <notes>\n    <KeyValuePairOfMoodListOfString>\n      <Key>Angry</Key>\n"
            "      <Value>\n        <String>x</String>\n        <String>y</String>\n"
            "      </Value>\n    </KeyValuePairOfMoodListOfString>\n  </notes>\n"
            "  <exact>20270104T080119.250003Z</exact>\n"
            "  <day>19691231T000000Z</day>\n"
            "</Ledger>\n");
  const Ledger back = Loaded<Ledger>(Stored(ledger));
  EXPECT_EQ(back.scores, ledger.scores);
  ASSERT_EQ(back.racks.size(), 1u);
  EXPECT_EQ(dynamic_cast<Bow&>(*back.racks.at(1)).arrows, 5);
  EXPECT_EQ(back.notes, ledger.notes);
  EXPECT_EQ(back.when, ledger.when);
  EXPECT_EQ(back.exact, ledger.exact);
  EXPECT_EQ(back.day, ledger.day);
  EXPECT_EQ(back.mood, static_cast<Mood>(7));
}

TEST(SaveProcessorXml, DateTimesThatAreNotExactBasicIsoAreRefused) {
  // Each text differs in one respect from a form that loads, such as 20270104T080119Z with an
  // optional fraction. The last has a point with no digits after it.
  const std::string cases[] = {
      "2027-01-04T08:01:19Z",     // the extended form
      "20271304T080119Z",         // month 13
      "20270230T080119Z",         // 30 February
      "20270104T250119Z",         // hour 25
      "20270104T080119",          // no zone
      "20270104T080119.1234567Z", // finer than the member's microseconds
      "20270104T080119.Z",
  };
  for (const std::string& text : cases) {
    try {
      Loaded<Ledger>("<Ledger><exact>" + text + "</exact></Ledger>");
      ADD_FAILURE() << text;
    } catch (const SerializeError& e) {
      EXPECT_EQ(e.what(), "Cannot convert \"" + text + "\" to DateTime");
    }
  }
  // The time 08:01:19 has no place in a member that counts days, so the text is refused instead of
  // being cut to the date.
  EXPECT_THROW(Loaded<Ledger>("<Ledger><day>20270104T080119Z</day></Ledger>"), SerializeError)
      << "a day member holds no time of day";
  Ledger late;
  // The basic form has no separators and gives the year four digits, so 12000 could not be told
  // apart from the month that follows. It is refused when storing, before such a text can exist.
  late.day = std::chrono::sys_days(std::chrono::year(12000) / 1 / 1);
  EXPECT_THROW(Stored(late), SerializeError) << "a year a basic date cannot write";
}

TEST(SaveProcessorXml, TemplateInstancesAreStoredUnderTheirRuleNames) {
  Wrapped wrapped;
  wrapped.wrap.value = 4;
  wrapped.pair = std::make_shared<Pair<std::string, int>>();
  wrapped.pair->first = "f";
  wrapped.pair->second = 9;
  // The root is named from the template and its argument's registered name, so Wrap of int becomes
  // WrapOfInt32. Documents therefore depend on these names, and changing one would stop old text
  // from matching.
  EXPECT_EQ(Stored(wrapped.wrap), "<WrapOfInt32 value=\"4\" />\n");
  EXPECT_EQ(Stored(*wrapped.pair),
            "<PairOfStringInt32>\n  <first>f</first>\n  <second>9</second>\n</PairOfStringInt32>\n");
  EXPECT_NE(engine::meta::Registry::Get().Find("PairOfStringInt32"), nullptr);
  const Wrapped back = Loaded<Wrapped>(Stored(wrapped));
  EXPECT_EQ(back.wrap.value, 4);
  ASSERT_NE(back.pair, nullptr);
  EXPECT_EQ(back.pair->first, "f");
  EXPECT_EQ(back.pair->second, 9);
  SaveProcessorXml in(Stored(*wrapped.pair), std::nullopt);
  // The extra parentheses are needed: without them the macro would split its arguments at the
  // comma between the template arguments.
  EXPECT_EQ((in.LoadObject<Pair<std::string, int>>()->second), 9);
}

TEST(SaveProcessorXml, ARequiredMemberNamesItselfAndTheLastTenMembersLoaded) {
  // The list is shared by every load in the process, so names left by earlier tests would
  // otherwise fill the message.
  com::veltorn::common::serialization::MemberWrapper::memberLoadingMem().clear();
  // Members absent from the document are recorded too. These ten names fill the list, and when
  // must is added the oldest, flag, drops out, so the message starts at letter and ends with must.
  Loaded<Basics>("<Basics/>");  // ten names: flag ... mood
  SaveProcessorXml processor("<Needy/>", std::nullopt);
  Needy needy;
  try {
    processor.LoadObject(needy);
    FAIL();
  } catch (const SerializeError& e) {
    EXPECT_STREQ(e.what(),
                 "Field must in class Needy is required, but wasn't loaded"
                 "letter, tiny, small, big, huge, ratio, precise, text, mood, must, ");
  }
}

}  // namespace
