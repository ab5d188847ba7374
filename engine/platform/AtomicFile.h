// Whole-file reads and crash-safe whole-file writes: a crash leaves the old file or the new one,
// never a torn mix. Failures throw std::filesystem::filesystem_error naming the path.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::AtomicFile {

// Writes `contents` to a temporary file beside `path`, flushes it to disk and renames it over
// `path`. The folder must exist. On failure the old file is untouched and no temporary is left.
void Write(const std::filesystem::path& path, std::string_view contents);

// The whole file, or nothing when it does not exist. Throws when it exists but cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

// A name beside `path` that no file has: `<name>.<kind>` while that is free (the name players and
// older versions know), else `<name>.<UTC time, yyyyMMdd-HHmmss>.<kind>`, with "-2", "-3", ...
// after the time when a copy of the same second is there.
std::filesystem::path UnusedNameBeside(const std::filesystem::path& path, std::string_view kind);

// Moves an unreadable file out of the way under an unused name of kind "corrupt", so that a fresh
// file can take its place without losing what was there, nor an older copy. Returns the new path.
std::filesystem::path KeepAside(const std::filesystem::path& path);

// Removes the temporary files in `folder` that writes of processes no longer running left
// behind when they were killed; those of live processes are theirs. Returns how many it removed.
int RemoveStaleTemporaries(const std::filesystem::path& folder);

// Runs after every completed Write and KeepAside with the file's path; a web page stores its data
// folder in the browser then. One hook at a time; an empty one removes it.
void SetAfterChange(std::function<void(const std::filesystem::path&)> hook);

}  // namespace engine::AtomicFile
