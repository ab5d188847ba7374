#include "engine/resources/JsonFile.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/meta/NestingLimit.h"
#include "engine/meta/Registry.h"

namespace engine::resources {
namespace {

using nlohmann::json;

// Reads the text again, only for the message, to find where a value the reader refused sits: the
// path of keys and indices to it ("fields.Speeds[2]").
class ValuePlace : public nlohmann::json_sax<json> {
 public:
  std::string path;
  std::string field;    // the innermost key on the path
  std::string indices;  // the list items below that key, as "[1]: "

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override {
    Value();
    _levels.push_back({false, {}, 0});
    return true;
  }
  bool key(string_t& name) override {
    _levels.back().key = name;
    return true;
  }
  bool end_object() override { return End(); }
  bool start_array(std::size_t) override {
    Value();
    _levels.push_back({true, {}, 0});
    return true;
  }
  bool end_array() override { return End(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    // The reader stopped inside the innermost level, at the value after its last key or index.
    for (const Level& level : _levels) {
      if (level.array) {
        const std::string index = "[" + std::to_string(level.values) + "]";
        path += index;
        indices += index + ": ";
      } else {
        path += (path.empty() ? "" : ".") + level.key;
        field = level.key;
        indices.clear();
      }
    }
    return false;
  }

 private:
  struct Level {
    bool array;
    std::string key;
    size_t values;  // values already read in an array
  };
  bool Value() {
    if (!_levels.empty() && _levels.back().array) ++_levels.back().values;
    return true;
  }
  bool End() {
    _levels.pop_back();
    return true;
  }
  std::vector<Level> _levels;
};

// A number the reader cannot hold (11e308), named like any other bad field value.
[[noreturn]] void ThrowOutOfRange(const std::string& text, std::string_view displayName,
                                  const json::out_of_range& error) {
  ValuePlace place;
  json::sax_parse(text, &place);
  std::string reason = error.what();
  if (const size_t space = reason.find(' '); space != std::string::npos)
    reason = reason.substr(space + 1);  // after "[json.exception.out_of_range.406]"
  std::string message = std::string(displayName) + ": ";
  if (!place.field.empty()) message += "field '" + place.field + "': ";
  message += place.indices + reason;
  if (!place.path.empty()) message += " (at " + place.path + ")";
  throw meta::LoadError(message);
}

// "line 3, column 7" of the character at `offset`.
std::string LineAndColumn(const std::string& text, size_t offset) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < std::min(offset, text.size()); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Where an array or object opens one level deeper than the readers recurse; npos when none does.
size_t TooDeep(const std::string& text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > meta::kMaxNestingDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string::npos;
}

}  // namespace

std::string ReadTextFile(const std::filesystem::path& file, std::string_view displayName) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error))
    throw meta::LoadError(std::string(displayName) + ": file not found");
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in && !in.eof()) throw meta::LoadError(std::string(displayName) + ": cannot be read");
  return text.str();
}

nlohmann::json ParseJson(const std::string& text, std::string_view displayName) {
  if (const size_t deep = TooDeep(text); deep != std::string::npos)
    throw meta::LoadError(std::string(displayName) + ": lists and objects nest deeper than " +
                          std::to_string(meta::kMaxNestingDepth) + " levels at " +
                          LineAndColumn(text, deep));
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // The library's byte offset points at the last character it read.
    const size_t end = e.byte == 0 ? 0 : e.byte - 1;
    std::string reason = e.what();
    if (const size_t colon = reason.find(": "); colon != std::string::npos)
      reason = reason.substr(colon + 2);
    throw meta::LoadError(std::string(displayName) + ": JSON syntax error at " +
                          LineAndColumn(text, end) + ": " + reason);
  } catch (const nlohmann::json::out_of_range& e) {
    ThrowOutOfRange(text, displayName, e);
  }
}

nlohmann::json ReadJsonFile(const std::filesystem::path& file, std::string_view displayName) {
  return ParseJson(ReadTextFile(file, displayName), displayName);
}

}  // namespace engine::resources
