/*
 * Turns the text of a dialog file into nested groups, phrases and answers, checking its shape on
 * the way. Parse wraps the root object in a Reader, and ReadGroup, ReadPhrase and ReadAnswer each
 * wrap one deeper object in a Reader of their own. The path walked so far is handed down as text,
 * so an error can name a place such as locationsPhrases[0].phrases[2].answers. A shape mismatch
 * throws engine::meta::LoadError from wherever it is found, so the caller never gets a half-read
 * collection.
 */
#include "minigames/dialog/DialogJson.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/meta/Registry.h"
#include "engine/resources/JsonFile.h"

namespace DialogMinigame {
namespace {

using nlohmann::json;

// The characters are taken as unsigned char because std::tolower is undefined for negative values,
// which non-ASCII bytes become where char is signed.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Reads one JSON object's members by key, and names the failing field in its errors.
class Reader {
 public:
  Reader(const json& value, std::string fileName, std::string where)
      : _value(value), _fileName(std::move(fileName)), _where(std::move(where)) {
    if (!_value.is_object()) Fail(_where.empty() ? "the top level" : _where, "expected an object");
  }

  const json& Array(std::string_view key) const {
    const json& member = Required(key);
    if (!member.is_array()) Fail(Field(key), "expected a list");
    return member;
  }
  std::string Text(std::string_view key) const {
    const json& member = Required(key);
    if (!member.is_string()) Fail(Field(key), "expected a text");
    return member.get<std::string>();
  }
  int Integer(std::string_view key) const {
    const json& member = Required(key);
    if (!member.is_number_integer()) Fail(Field(key), "expected a whole number");
    return member.get<int>();
  }
  std::string Field(std::string_view key) const {
    return _where.empty() ? std::string(key) : _where + "." + std::string(key);
  }
  // Being noreturn is what lets Required end in a call to Fail without returning a reference.
  [[noreturn]] void Fail(const std::string& field, std::string_view what) const {
    throw engine::meta::LoadError(_fileName + ": " + field + ": " + std::string(what));
  }

 private:
  const json& Required(std::string_view key) const {
    // A lookup by key would be case-sensitive, so the members are scanned. If two keys differ only
    // in case, the first in iteration order wins: the sorted order puts "Text" before "text".
    for (auto it = _value.begin(); it != _value.end(); ++it)
      if (SameIgnoringCase(it.key(), key)) return it.value();
    Fail(Field(key), "missing");
  }

  // Only a reference is held, so the JSON value must outlive the Reader.
  const json& _value;
  std::string _fileName;
  std::string _where;
};

std::string Indexed(const std::string& field, size_t index) {
  return field + "[" + std::to_string(index) + "]";
}

answer ReadAnswer(const json& value, const std::string& file, const std::string& where) {
  const Reader reader(value, file, where);
  // Braced initializers run left to right, so a missing text is reported before a missing reward.
  return {reader.Text("text"), reader.Text("reward")};
}

phrase ReadPhrase(const json& value, const std::string& file, const std::string& where) {
  const Reader reader(value, file, where);
  phrase read{reader.Text("npcSpeech"), {}};
  const json& answers = reader.Array("answers");
  if (answers.empty()) reader.Fail(reader.Field("answers"), "a phrase needs at least one answer");
  for (size_t i = 0; i < answers.size(); ++i)
    read.answers.push_back(ReadAnswer(answers[i], file, Indexed(reader.Field("answers"), i)));
  return read;
}

phrasesCollection ReadGroup(const json& value, const std::string& file, const std::string& where) {
  const Reader reader(value, file, where);
  phrasesCollection group{reader.Integer("location"), {}};
  const json& phrases = reader.Array("phrases");
  if (phrases.empty()) reader.Fail(reader.Field("phrases"), "a group needs at least one phrase");
  for (size_t i = 0; i < phrases.size(); ++i)
    group.phrases.push_back(ReadPhrase(phrases[i], file, Indexed(reader.Field("phrases"), i)));
  return group;
}

}  // namespace

locationsPhrasesCollection locationsPhrasesCollection::Parse(const std::string& text,
                                                             std::string_view fileName) {
  const std::string file(fileName);
  // This local owns the whole tree; reader and groups only refer into it.
  const json document = engine::resources::ParseJson(text, file);
  const Reader reader(document, file, "");
  // Unlike the nested lists, this one may be empty and then gives an empty collection.
  const json& groups = reader.Array("locationsPhrases");
  locationsPhrasesCollection read;
  for (size_t i = 0; i < groups.size(); ++i)
    read.locationsPhrases.push_back(ReadGroup(groups[i], file, Indexed("locationsPhrases", i)));
  return read;
}

}  // namespace DialogMinigame
