/*
 * Keeps preferences as one JSON object in memory and writes the whole of it to a file after
 * changes. Setters go through Store() to Changed(), which writes at once unless writes are being
 * coalesced or held by WriteTogether(). In those cases the unsaved mark stays up until
 * FlushIfDue(), Flush() or the end of the group calls Write(). Getters read memory alone and give
 * the fallback for a missing key or another type. Coalescing needs FlushIfDue() called regularly,
 * as that is also where the store learns the time.
 */
#include "engine/platform/PreferenceStore.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine {
namespace {

bool IsStorable(const nlohmann::json& value) {
  return value.is_string() || value.is_number();
}

// Text that JSON cannot hold (broken UTF-8) would make the whole file unwritable.
bool IsValidUtf8(std::string_view text) {
  // dump() throws on broken UTF-8 by default, so a trial run with this text alone finds it before
  // it joins the other values.
  try {
    (void)nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) {
  Load();
}

const nlohmann::json* PreferenceStore::Find(std::string_view key) const {
  auto found = _values.find(key);
  return found == _values.end() ? nullptr : &*found;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const nlohmann::json* value = Find(key);
  if (!value || !value->is_string()) return std::string(fallback);
  return value->get<std::string>();
}

nlohmann::json PreferenceStore::GetValue(std::string_view key) const {
  const nlohmann::json* value = Find(key);
  return value ? *value : nlohmann::json();
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  const nlohmann::json* value = Find(key);
  // True for signed and unsigned values alike. SetInt() stores a signed number, but the parser
  // reads `5` from a file as unsigned, hence the two branches below.
  if (!value || !value->is_number_integer()) return fallback;
  // A hand-edited number beyond int range is of no type a getter knows.
  if (value->is_number_unsigned()) {
    auto number = value->get<std::uint64_t>();
    // Compared before narrowing: 3000000000 is above 2147483647 and gives the fallback instead of
    // a wrapped negative number.
    return number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
               ? static_cast<int>(number)
               : fallback;
  }
  auto number = value->get<std::int64_t>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
    return fallback;
  }
  return static_cast<int>(number);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  const nlohmann::json* value = Find(key);
  // An integer is not accepted, so a hand-written `1` gives the fallback. SetFloat(1) is
  // unaffected, since it is written as `1.0` and read back as a float.
  if (!value || !value->is_number_float()) return fallback;
  return static_cast<float>(value->get<double>());
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  if (!IsValidUtf8(value)) {
    Log::Warningf("Preference {} not stored: the text is not valid UTF-8", key);
    return;
  }
  Store(key, value);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  Store(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  // JSON has no NaN or infinity; the file would come back with a null in its place.
  if (!std::isfinite(value)) {
    Log::Warningf("Preference {} not stored: {} is not a finite number", key, value);
    return;
  }
  Store(key, static_cast<double>(value));
}

void PreferenceStore::Store(std::string_view key, nlohmann::json value) {
  // Keys are checked like values, since one bad key would make every later dump() of the object
  // throw.
  if (!IsValidUtf8(key)) {
    Log::Warning("Preference not stored: its key is not valid UTF-8");
    return;
  }
  _values[std::string(key)] = std::move(value);
  Changed();
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return Find(key) != nullptr;
}

void PreferenceStore::DeleteKey(std::string_view key) {
  auto found = _values.find(key);
  // Deleting a missing key changes nothing and so causes no write.
  if (found == _values.end()) return;
  _values.erase(found);
  Changed();
}

void PreferenceStore::DeleteAll() {
  _values = nlohmann::json::object();
  Changed();
}

void PreferenceStore::Save() {
  // Writes even when nothing is unsaved, and regardless of coalescing or a held group.
  Write();
}

void PreferenceStore::SetCoalescing(bool coalescing) {
  // Starts the interval at the moment coalescing is switched on, so the first change after it
  // waits too. Switching on twice does not restart it.
  if (coalescing && !_coalescing) _lastWriteSeconds = _nowSeconds;
  _coalescing = coalescing;
  // Pending changes would otherwise wait for the next change, as no later one is due to carry
  // them.
  if (!coalescing) Flush();
}

void PreferenceStore::FlushIfDue(double nowSeconds) {
  // Noted even with nothing to save, because Write() and SetCoalescing() take their time from
  // here.
  _nowSeconds = nowSeconds;
  if (!_unsaved) return;
  // With no write on record there is nothing to wait for, and the first one goes out at once.
  if (_lastWriteSeconds && nowSeconds - *_lastWriteSeconds < kCoalescedWriteSeconds) return;
  Write();
}

void PreferenceStore::Flush() {
  if (_unsaved) Write();
}

void PreferenceStore::WriteTogether(const std::function<void()>& changes) {
  // A nested call finds the flag already set and leaves both the flag and the write to the outer
  // one, so the whole nest ends in one write.
  const bool outermost = !_holdingWrites;
  _holdingWrites = true;
  try {
    changes();
  } catch (...) {
    // The flag must be cleared or later changes would never be written by themselves. Changes made
    // before the exception stay in memory, still marked unsaved.
    if (outermost) _holdingWrites = false;
    throw;
  }
  if (!outermost) return;
  _holdingWrites = false;
  // Writes if anything changed, without waiting for the coalescing interval.
  Flush();
}

void PreferenceStore::Changed() {
  _unsaved = true;
  if (!_coalescing && !_holdingWrites) Write();
}

void PreferenceStore::Load() {
  std::optional<std::string> text;
  try {
    text = AtomicFile::Read(*_file);
    if (!text) return;  // first run
  } catch (const std::filesystem::filesystem_error& error) {
    Log::Errorf("Preferences could not be read: {}", error.what());
  }
  if (text) {
    // With exceptions off, broken JSON comes back as a discarded value, which is not an object and
    // so fails the check below.
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    bool wellFormed = parsed.is_object();
    // A single null, boolean, array or nested object rejects the whole file; no part of it is
    // taken over.
    for (auto it = parsed.begin(); wellFormed && it != parsed.end(); ++it) {
      wellFormed = IsStorable(*it);
    }
    if (wellFormed) {
      _values = std::move(parsed);
      return;
    }
    Log::Errorf("Preferences file {} is not a JSON object of strings and numbers", _file->string());
  }
  try {
    // Reached when the file could not be read or understood. Moving on without this would let the
    // next write replace contents that someone may still want to recover.
    std::filesystem::path aside = AtomicFile::KeepAside(*_file);
    Log::Warningf("Preferences kept aside as {}; starting with none", aside.string());
  } catch (const std::filesystem::filesystem_error& error) {
    Log::Errorf("Preferences could not be kept aside: {}", error.what());
  }
}

void PreferenceStore::Write() {
  // A store without a file lives in memory only; clearing the mark keeps later flushes from coming
  // back here.
  if (!_file) {
    _unsaved = false;
    return;
  }
  // A failed write counts as one too, so a full disk is retried once a second, not every frame.
  _lastWriteSeconds = _nowSeconds;
  try {
    // Only a completed write clears the mark; an exception skips both lines below.
    AtomicFile::Write(*_file, _values.dump(2) + "\n");
    _unsaved = false;
    _lastWriteFailed = false;
  } catch (const std::filesystem::filesystem_error& error) {
    // The values stay in memory and unsaved; the next change, flush or Save() tries again. One
    // error a failing streak: a run retries every second.
    if (!_lastWriteFailed) Log::Errorf("Preferences could not be written: {}", error.what());
    _lastWriteFailed = true;
  }
}

}  // namespace engine
