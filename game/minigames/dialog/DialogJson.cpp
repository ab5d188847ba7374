/*
 * Turns the dialog text into plain records in one pass from the top down: Parse reads the groups,
 * ReadGroup their phrases, ReadPhrase their answers. Each level wraps its JSON object in a Reader,
 * which carries the file name and the path walked so far. The first fault throws from the depth
 * where it is found, so a caller gets either the complete records or an error, never a partial
 * result.
 */
#include "game/minigames/dialog/DialogJson.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/meta/Registry.h"
#include "engine/resources/JsonFile.h"

namespace DialogMinigame {
namespace {

using nlohmann::json;

// Texts of different length compare unequal. The characters pass as unsigned char because
// std::tolower is undefined for negative values, which a plain char above 127 may have.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string Indexed(const std::string& field, size_t index) {
  return field + "[" + std::to_string(index) + "]";
}

// Reads one JSON object's members by key, and names the failing field in its errors.
class Reader {
 public:
  Reader(const json& value, std::string fileName, std::string where)
      : _value(value), _fileName(std::move(fileName)), _where(std::move(where)) {
    // An empty path stands for the document itself, so the message names the top level instead.
    if (!_value.is_object()) Fail(_where.empty() ? "the top level" : _where, "expected an object");
  }

  const json& Array(std::string_view key) const {
    const json& member = Required(key);
    if (!member.is_array()) Fail(Field(key), "expected a list");
    return member;
  }
  // Texts and numbers may be left out; present, they must have their type.
  std::string Text(std::string_view key) const {
    const json* member = Find(key);
    if (!member) return {};
    // An explicit null counts as present and is refused here; only an absent key gives the empty
    // text.
    if (!member->is_string()) Fail(Field(key), "expected a text");
    return member->get<std::string>();
  }
  int Integer(std::string_view key) const {
    const json* member = Find(key);
    if (!member) return 0;
    // A number written as 1.0 is parsed as floating point and is refused too.
    if (!member->is_number_integer()) Fail(Field(key), "expected a whole number");
    return member->get<int>();
  }
  template <typename ReadEntry>
  auto List(std::string_view key, ReadEntry readEntry) const {
    const json& entries = Array(key);
    // decltype does not evaluate its operand, so entries[0] is harmless on an empty list; it only
    // yields the type that readEntry returns.
    std::vector<decltype(readEntry(entries[0], std::string()))> read;
    for (size_t i = 0; i < entries.size(); ++i)
      read.push_back(readEntry(entries[i], Indexed(Field(key), i)));
    return read;
  }
  // A list that must hold at least one entry, each read by `readEntry(value, its field)`.
  template <typename ReadEntry>
  auto NonEmptyList(std::string_view key, std::string_view whenEmpty, ReadEntry readEntry) const {
    // Array comes first, so an absent key is reported as missing and only a present, empty list
    // gets the `whenEmpty` message.
    if (Array(key).empty()) Fail(Field(key), whenEmpty);
    return List(key, readEntry);
  }
  // The path grows level by level: "locationsPhrases[1]" and the key "phrases" give
  // "locationsPhrases[1].phrases", and Indexed then adds "[0]" for the first entry.
  std::string Field(std::string_view key) const {
    return _where.empty() ? std::string(key) : _where + "." + std::string(key);
  }
  [[noreturn]] void Fail(const std::string& field, std::string_view what) const {
    throw engine::meta::LoadError(_fileName + ": " + field + ": " + std::string(what));
  }

 private:
  const json* Find(std::string_view key) const {
    // A linear search, since the object's own lookup is case-sensitive. If two keys differ only in
    // case, the first in the object's sorted order wins, so "Text" beats "text".
    for (auto it = _value.begin(); it != _value.end(); ++it)
      if (SameIgnoringCase(it.key(), key)) return &it.value();
    return nullptr;
  }
  const json& Required(std::string_view key) const {
    if (const json* member = Find(key)) return *member;
    Fail(Field(key), "missing");
  }

  // Held by reference: the JSON value must outlive the reader.
  const json& _value;
  std::string _fileName;
  std::string _where;
};

answer ReadAnswer(const json& value, const std::string& file, const std::string& where) {
  const Reader reader(value, file, where);
  return {reader.Text("text"), reader.Text("reward")};
}

phrase ReadPhrase(const json& value, const std::string& file, const std::string& where) {
  const Reader reader(value, file, where);
  return {reader.Text("npcSpeech"),
          reader.NonEmptyList("answers", "a phrase needs at least one answer",
                              [&file](const json& answer, const std::string& field) {
                                return ReadAnswer(answer, file, field);
                              })};
}

phrasesCollection ReadGroup(const json& value, const std::string& file, const std::string& where) {
  const Reader reader(value, file, where);
  // A group may have no phrases of its own: the shared ones serve it.
  return {reader.Integer("location"),
          reader.List("phrases", [&file](const json& entry, const std::string& field) {
            return ReadPhrase(entry, file, field);
          })};
}

}  // namespace

locationsPhrasesCollection locationsPhrasesCollection::Parse(const std::string& text,
                                                             std::string_view fileName) {
  const std::string file(fileName);
  // The document has to stay alive until the return, as the readers and `groups` refer into it;
  // the records own copies of their texts.
  const json document = engine::resources::ParseJson(text, file);
  const Reader reader(document, file, "");
  const json& groups = reader.Array("locationsPhrases");
  locationsPhrasesCollection read;
  for (size_t i = 0; i < groups.size(); ++i)
    read.locationsPhrases.push_back(ReadGroup(groups[i], file, Indexed("locationsPhrases", i)));
  return read;
}

}  // namespace DialogMinigame
