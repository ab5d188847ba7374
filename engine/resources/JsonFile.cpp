#include "engine/resources/JsonFile.h"

#include <fstream>
#include <sstream>

#include "engine/meta/Registry.h"

namespace engine::resources {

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
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // The library's byte offset points at the last character it read.
    const size_t end = std::min<size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
    size_t line = 1, column = 1;
    for (size_t i = 0; i < end; ++i) {
      if (text[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    std::string reason = e.what();
    if (const size_t colon = reason.find(": "); colon != std::string::npos)
      reason = reason.substr(colon + 2);
    throw meta::LoadError(std::string(displayName) + ": JSON syntax error at line " +
                          std::to_string(line) + ", column " + std::to_string(column) + ": " +
                          reason);
  }
}

nlohmann::json ReadJsonFile(const std::filesystem::path& file, std::string_view displayName) {
  return ParseJson(ReadTextFile(file, displayName), displayName);
}

}  // namespace engine::resources
