// Reads whole text and JSON files for the loaders; failures become one meta::LoadError that
// names the file (and the line and column of a syntax error, or of nesting deeper than
// meta::kMaxNestingDepth, which the readers would recurse through).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::resources {

// `displayName` is how errors name the file ("Scenes/2.json").
std::string ReadTextFile(const std::filesystem::path& file, std::string_view displayName);
nlohmann::json ParseJson(const std::string& text, std::string_view displayName);
nlohmann::json ReadJsonFile(const std::filesystem::path& file, std::string_view displayName);

}  // namespace engine::resources
