// Saving and loading a 1,000-member object graph through SaveProcessorXml against pugixml
// writing and parsing the same document by hand. Each benchmark times that baseline in the same
// run and reports the ratio as the counter "x_pugixml" (the wrappers are expected within 3x).
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <charconv>
#include <chrono>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "common/save/SaveProcessorXml.h"
#include "common/serialization/SerializeAttribute.h"
#include "engine/meta/Type.h"

namespace {

using namespace com::veltorn::common::serialization;
using com::veltorn::common::save::SaveProcessorXml;
using engine::meta::Attrs;

struct BenchMember {
  int id = 0;
  std::string name;
  int score = 0;
  float speed = 0;
};

struct BenchRoster {
  std::vector<BenchMember> members;
};

}  // namespace

// Two fields become XML attributes and two become child elements. SaveByHand spells out the same
// layout, so a change here needs one there, and in LoadByHand.
VORN_TYPE(BenchMember) {
  t.Field("id", &BenchMember::id, Attrs(SerializeAsAttributeAttribute()));
  t.Field("name", &BenchMember::name, Attrs(SerializeAsAttributeAttribute()));
  t.Field("score", &BenchMember::score, Attrs(SerializeDataAttribute()));
  t.Field("speed", &BenchMember::speed, Attrs(SerializeDataAttribute()));
}
VORN_TYPE(BenchRoster) { t.Field("members", &BenchRoster::members, Attrs(SerializeCollectionAttribute())); }

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kMembers = 1000;

// The same roster on every call: member 3 is {3, "member3", 21, 0.75}. Multiples of 0.25 this
// small are exact in a float, so their text is short and reads back unchanged.
BenchRoster MakeRoster() {
  BenchRoster roster;
  for (int i = 0; i < kMembers; ++i)
    roster.members.push_back({i, "member" + std::to_string(i), i * 7, static_cast<float>(i) * 0.25f});
  return roster;
}

// std::to_chars writes no terminator, so one byte of the buffer is held back for it. The result
// points into the buffer and lasts until the next call; SaveByHand can reuse one buffer because
// pugixml copies the text it is given.
template <typename T>
const char* Text(char (&buffer)[32], T value) {
  *std::to_chars(buffer, buffer + sizeof buffer - 1, value).ptr = '\0';
  return buffer;
}

std::string SaveByHand(const BenchRoster& roster) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("BenchRoster");
  pugi::xml_node list = root.append_child("members");
  char buffer[32];
  for (const BenchMember& member : roster.members) {
    pugi::xml_node node = list.append_child("BenchMember");
    node.append_attribute("id").set_value(Text(buffer, member.id));
    node.append_attribute("name").set_value(member.name.c_str());
    node.append_child("score").append_child(pugi::node_pcdata).set_value(Text(buffer, member.score));
    node.append_child("speed").append_child(pugi::node_pcdata).set_value(Text(buffer, member.speed));
  }
  std::ostringstream out;
  // Indentation and the missing declaration are part of the match with the wrappers' text, which
  // the save benchmark compares byte for byte.
  document.save(out, "  ", pugi::format_indent | pugi::format_no_declaration);
  return out.str();
}

// Text that does not start with a number leaves the zero from the initialiser, and this includes
// the empty string pugixml returns for an absent attribute or element.
template <typename T>
T Number(const char* text) {
  T value{};
  std::from_chars(text, text + std::strlen(text), value);
  return value;
}

BenchRoster LoadByHand(const std::string& xml) {
  pugi::xml_document document;
  document.load_buffer(xml.data(), xml.size());
  BenchRoster roster;
  // Looking up a child of a missing node gives another empty node in pugixml, so a document
  // without "members" yields an empty roster.
  for (pugi::xml_node node : document.document_element().child("members").children("BenchMember")) {
    BenchMember member;
    member.id = Number<int>(node.attribute("id").value());
    member.name = node.attribute("name").value();
    member.score = Number<int>(node.child("score").text().get());
    member.speed = Number<float>(node.child("speed").text().get());
    roster.members.push_back(std::move(member));
  }
  return roster;
}

// The processor is made anew for each call, so its construction counts towards the measured time.
std::string SaveWithWrappers(const BenchRoster& roster) {
  SaveProcessorXml processor(std::nullopt);
  processor.SaveObject(roster);
  return processor.ToText();
}

BenchRoster LoadWithWrappers(const std::string& xml) {
  SaveProcessorXml processor(xml, std::nullopt);
  BenchRoster roster;
  processor.LoadObject(roster);
  return roster;
}

// Returns the total for all runs, not an average, so the caller must pass the count its other
// measurement used.
template <typename Work>
double Seconds(int64_t runs, Work&& work) {
  const auto start = Clock::now();
  for (int64_t i = 0; i < runs; ++i) work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_SaveProcessorXmlSave(benchmark::State& state) {
  const BenchRoster roster = MakeRoster();
  // The ratio means something only if both sides produce the same text. After SkipWithError the
  // timed loop below runs no iterations.
  if (SaveWithWrappers(roster) != SaveByHand(roster)) state.SkipWithError("documents differ");
  const auto start = Clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(SaveWithWrappers(roster));
  const double wrapped = std::chrono::duration<double>(Clock::now() - start).count();
  // Repeats the baseline as often as the loop ran, so the totals divide directly: 30 ms against 15
  // ms gives 2.
  const double bare = Seconds(state.iterations(), [&] { benchmark::DoNotOptimize(SaveByHand(roster)); });
  state.counters["x_pugixml"] = wrapped / bare;
}
BENCHMARK(BM_SaveProcessorXmlSave)->Unit(benchmark::kMicrosecond);

void BM_SaveProcessorXmlLoad(benchmark::State& state) {
  // Both loaders read this one hand-written text, made before the clock starts. The check below
  // compares the number of members, not their contents.
  const std::string xml = SaveByHand(MakeRoster());
  if (LoadWithWrappers(xml).members.size() != kMembers) state.SkipWithError("load lost members");
  const auto start = Clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(LoadWithWrappers(xml));
  const double wrapped = std::chrono::duration<double>(Clock::now() - start).count();
  const double bare = Seconds(state.iterations(), [&] { benchmark::DoNotOptimize(LoadByHand(xml)); });
  state.counters["x_pugixml"] = wrapped / bare;
}
BENCHMARK(BM_SaveProcessorXmlLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
