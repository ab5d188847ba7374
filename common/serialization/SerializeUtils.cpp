/*
 * Converts basic values to their stored text and back, and supplies type names for messages.
 * ToText and FromText choose by the type's kind and pass numbers, date-times and enumerations to
 * the helpers above them; a kind that is not basic raises SerializeError, as does text that does
 * not fit its type. Number and date-time parsers write to the target only once the whole text has
 * been accepted. Date-times count ticks from 1970, where one tick is tickNumerator /
 * tickDenominator seconds.
 */
#include "common/serialization/SerializeUtils.h"

#include <fmt/format.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <cstdint>
#include <stdexcept>
#include <system_error>
#include <type_traits>

#include "common/serialization/SerializeExceptions.h"
#include "engine/meta/Registry.h"

namespace com::veltorn::common::serialization {

using engine::meta::TypeDesc;
using engine::meta::TypeKind;
using engine::meta::Value;

namespace {

// libc++ before 14 (emscripten's) has no floating-point to_chars and from_chars; fmt's shortest
// round-trip text and strtod stand in for them there.
constexpr bool kNoFloatingCharconv =
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
    true;
#else
    false;
#endif

// Gives the shortest text that reads back to the same value, so a float of 0.1 is stored as 0.1.
// The one-byte integer types come out as numbers, not as characters.
template <typename T>
std::string NumberText(const void* pointer) {
  const T value = *static_cast<const T*>(pointer);
  // The branch not taken is not instantiated, so a library without the floating-point overloads
  // still compiles this.
  if constexpr (kNoFloatingCharconv && std::is_floating_point_v<T>) {
    return fmt::format("{}", value);
  } else {
    // Ample for every type used here: a 64-bit integer takes at most 20 characters and a shortest
    // double 24. to_chars writes no terminator, so the end comes from result.ptr.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
  }
}

template <typename T>
std::from_chars_result ReadNumber(const char* first, const char* last, T& number) {
  if constexpr (kNoFloatingCharconv && std::is_floating_point_v<T>) {
    // strtold needs a terminated string, which the range passed in need not be.
    const std::string text(first, last);
    char* stop = nullptr;
    // strtold sets errno on a range error but does not clear it on success.
    errno = 0;
    number = static_cast<T>(std::strtold(text.c_str(), &stop));
    // strtold skips leading white space where from_chars refuses it; the test on the first
    // character keeps the two alike.
    const bool whole = !text.empty() && !std::isspace(static_cast<unsigned char>(text[0])) &&
                       stop == text.c_str() + text.size();
    // The stop position is carried over from the copy to the caller's range, because the caller
    // compares it with its own end pointer.
    return {first + (stop - text.c_str()),
            !whole ? std::errc::invalid_argument
                   : errno == ERANGE ? std::errc::result_out_of_range : std::errc{}};
  } else {
    return std::from_chars(first, last, number);
  }
}

[[noreturn]] void CannotConvert(const std::string& text, const TypeDesc& type) {
  throw SerializeError("Cannot convert \"" + text + "\" to " + type.ShortName());
}

// The result points into the caller's text and must not outlive it. Blank text gives an empty
// view. For two spaces, 12 and a space, first is 2 and the last kept index is 3, so the length is
// 2.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

template <typename T>
void ParseNumber(const std::string& text, void* out, const TypeDesc& type) {
  std::string_view view = Trimmed(text);
  // from_chars does not accept a leading plus sign.
  if (!view.empty() && view.front() == '+') view.remove_prefix(1);
  T number{};
  const char* end = view.data() + view.size();
  const auto [stop, error] = ReadNumber(view.data(), end, number);
  // Each test catches something else: blank text, a number out of range such as 300 for a Byte,
  // and leftovers such as the x in 12x.
  if (view.empty() || error != std::errc{} || stop != end) CannotConvert(text, type);
  *static_cast<T*>(out) = number;
}

// Both directions come through here, so an unregistered enumeration cannot be stored even by
// number.
const engine::meta::EnumInfo& EnumNames(const TypeDesc& type) {
  const auto* info = engine::meta::Registry::Get().FindEnum(type.type);
  if (!info) throw SerializeError("Enumeration " + type.ShortName() + " is not registered");
  return *info;
}

// Seconds from 0000-01-01 to 9999-12-31 23:59:59 UTC, the dates a four-digit year can write.
constexpr long long kFirstSecond = -62167219200LL;
constexpr long long kLastSecond = 253402300799LL;

// Counts the zeros of a power of ten: 1000 gives 3, and 1 gives 0.
int DecimalDigits(long long powerOfTen) {
  int digits = 0;
  for (; powerOfTen > 1; powerOfTen /= 10) ++digits;
  return digits;
}

// ISO 8601 basic, in UTC: 20270104T080119Z, with as many fraction digits as the value needs.
std::string DateTimeText(const Value& value) {
  const TypeDesc& type = *value.type;
  const long long ticks = type.toNumber(value.ptr);
  const long long perSecond = type.tickDenominator;
  long long seconds = ticks / perSecond;
  long long fraction = ticks % perSecond;
  // Division rounds toward zero, but the fraction must count forward from a whole second. With
  // 1000 ticks a second, tick -1 becomes second -1 and fraction 999, written 19691231T235959.999Z.
  if (fraction < 0) fraction += perSecond, --seconds;
  // For ticks of a second or longer the range is tested by division, before a multiplication that
  // could overflow. Minute ticks may go up to 253402300799 / 60 = 4223371679.
  const bool fits = perSecond > 1 || (ticks >= kFirstSecond / type.tickNumerator &&
                                      ticks <= kLastSecond / type.tickNumerator);
  // The 0 is never written out, as the test below throws when fits is false.
  if (perSecond == 1) seconds = fits ? ticks * type.tickNumerator : 0;
  if (!fits || seconds < kFirstSecond || seconds > kLastSecond)
    throw SerializeError("A date-time of " + std::to_string(ticks) +
                         " ticks lies outside the years 0000 to 9999");
  using namespace std::chrono;
  const sys_seconds point{std::chrono::seconds(seconds)};
  // floor rounds down before 1970 as well, so ofDay stays within 0 to 86399. Second -1 falls on
  // 1969-12-31 with ofDay 86399, which prints as 235959.
  const sys_days day = floor<days>(point);
  const year_month_day date{day};
  const long long ofDay = (point - day).count();
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02u%02uT%02lld%02lld%02lld", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), ofDay / 3600,
                ofDay / 60 % 60, ofDay % 60);
  std::string result = text;
  if (fraction != 0) {
    std::string digits = std::to_string(fraction);  // fewer digits than perSecond has
    // Leading zeros carry the place value. At 1000 ticks a second, a fraction of 50 becomes 050
    // and, with the trailing zero cut, is written .05.
    digits.insert(0, static_cast<std::size_t>(DecimalDigits(perSecond)) - digits.size(), '0');
    result += "." + digits.substr(0, digits.find_last_not_of('0') + 1);
  }
  return result + "Z";
}

void ParseDateTime(const std::string& text, void* out, const TypeDesc& type) {
  const std::string_view t = Trimmed(text);
  // Reads a fixed run of digits and refuses signs, blanks and a text that ends too soon.
  auto number = [&](std::size_t at, std::size_t length) {
    long long n = 0;
    for (std::size_t i = at; i < at + length; ++i) {
      if (i >= t.size() || !std::isdigit(static_cast<unsigned char>(t[i]))) CannotConvert(text, type);
      n = n * 10 + (t[i] - '0');
    }
    return n;
  };
  // Sixteen characters is the form without a fraction: eight for the date, T, six for the time and
  // Z. The fixed positions used below rest on this test.
  if (t.size() < 16 || t[8] != 'T' || t.back() != 'Z') CannotConvert(text, type);
  using namespace std::chrono;
  const year_month_day date{year(static_cast<int>(number(0, 4))),
                            month(static_cast<unsigned>(number(4, 2))),
                            day(static_cast<unsigned>(number(6, 2)))};
  const long long hours = number(9, 2), minutes = number(11, 2), secondsOfMinute = number(13, 2);
  // ok() refuses days the calendar lacks, such as 20270230. A leap second written as 60 is refused
  // too.
  if (!date.ok() || hours > 23 || minutes > 59 || secondsOfMinute > 59) CannotConvert(text, type);
  long long fraction = 0;
  // Whatever stands between the seconds and the closing Z; for 20270104T080119.05Z that is .05.
  const std::string_view fractionText = t.substr(15, t.size() - 16);
  // Zero for ticks of a second or longer, so those types refuse any fraction.
  const int precision = DecimalDigits(type.tickDenominator);
  if (!fractionText.empty()) {
    // Only as many digits as the member's ticks hold: the value must come back exactly.
    if (fractionText.front() != '.' || fractionText.size() < 2 ||
        fractionText.size() - 1 > static_cast<std::size_t>(precision))
      CannotConvert(text, type);
    fraction = number(16, fractionText.size() - 1);
    // Scales the digits up to ticks: .05 at 1000 ticks a second reads as 5 and becomes 50.
    for (std::size_t i = fractionText.size() - 1; i < static_cast<std::size_t>(precision); ++i)
      fraction *= 10;
  }
  const long long seconds = sys_days(date).time_since_epoch().count() * 86400LL + hours * 3600 +
                            minutes * 60 + secondsOfMinute;
  // Taking one second off leaves room for the fraction added below without overflow. For
  // nanosecond ticks this ends the range in the year 2262.
  const long long limit = std::numeric_limits<long long>::max() / type.tickDenominator - 1;
  if (seconds % type.tickNumerator != 0 || seconds > limit || seconds < -limit)
    CannotConvert(text, type);  // not a whole tick, or more ticks than the member counts
  // Undoes the split made when writing: second -1 with fraction 999 gives -1000 + 999 = tick -1
  // again.
  type.fromNumber(out, type.tickDenominator > 1 ? seconds * type.tickDenominator + fraction
                                                : seconds / type.tickNumerator);
}

// Carriage returns and spaces stay, including those at either end, since strings are not trimmed.
std::string WithoutTabsAndLineFeeds(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '\t' && c != '\n') out += c;
  return out;
}

}  // namespace

// A null type raises std::invalid_argument, which is not a SerializeError and needs its own
// handler.
std::string SerializeUtils::GetTypeFriendlyName(const TypeDesc* type) {
  if (!type) throw std::invalid_argument("type");
  const std::string& name = type->ShortName();
  if (!type->genericArguments.empty() && name.starts_with('`'))
    throw SerializeError("Bad type name: " + name);
  return type->FriendlyName();
}

// The value must not be empty, because its type and pointer are used without a test.
std::string SerializeUtils::ToText(const Value& value) {
  const void* p = value.ptr;
  switch (value.type->kind) {
    case TypeKind::Boolean: return *static_cast<const bool*>(p) ? "True" : "False";
    case TypeKind::Char: return std::string(1, *static_cast<const char*>(p));
    case TypeKind::SByte: return NumberText<std::int8_t>(p);
    case TypeKind::Byte: return NumberText<std::uint8_t>(p);
    case TypeKind::Int16: return NumberText<std::int16_t>(p);
    case TypeKind::UInt16: return NumberText<std::uint16_t>(p);
    case TypeKind::Int32: return NumberText<std::int32_t>(p);
    case TypeKind::UInt32: return NumberText<std::uint32_t>(p);
    case TypeKind::Int64: return NumberText<std::int64_t>(p);
    case TypeKind::UInt64: return NumberText<std::uint64_t>(p);
    case TypeKind::Single: return NumberText<float>(p);
    case TypeKind::Double: return NumberText<double>(p);
    case TypeKind::String: return *static_cast<const std::string*>(p);
    case TypeKind::DateTime: return DateTimeText(value);
    case TypeKind::Enum: {
      const long long number = value.type->toNumber(p);
      // If two names share a number, the first one listed is written; either loads back to that
      // number.
      for (const auto& [name, n] : EnumNames(*value.type).values)
        if (n == number) return name;
      return std::to_string(number);  // a value without a name loads back by its number
    }
    default: throw SerializeError(value.type->ShortName() + " is not a basic type");
  }
}

void SerializeUtils::FromText(const TypeDesc& type, Value& value, const std::string& text) {
  // An empty value is filled with a new object, which the caller receives through the reference.
  if (!value) value = type.Create();
  void* p = value.ptr;
  switch (type.kind) {
    case TypeKind::Boolean: {
      const std::string_view t = Trimmed(text);
      // Only the text is lowered, so the word passed in must be in lower case. True, as ToText
      // writes it, and TRUE both match.
      auto is = [&](std::string_view word) {
        if (t.size() != word.size()) return false;
        for (size_t i = 0; i < t.size(); ++i)
          if (std::tolower(static_cast<unsigned char>(t[i])) != word[i]) return false;
        return true;
      };
      if (is("true")) *static_cast<bool*>(p) = true;
      else if (is("false")) *static_cast<bool*>(p) = false;
      else CannotConvert(text, type);
      return;
    }
    case TypeKind::Char:
      // Not trimmed, because a single space is a valid character. The size counts bytes, so a
      // character that takes several bytes in UTF-8 is refused.
      if (text.size() != 1) CannotConvert(text, type);
      *static_cast<char*>(p) = text[0];
      return;
    case TypeKind::SByte: return ParseNumber<std::int8_t>(text, p, type);
    case TypeKind::Byte: return ParseNumber<std::uint8_t>(text, p, type);
    case TypeKind::Int16: return ParseNumber<std::int16_t>(text, p, type);
    case TypeKind::UInt16: return ParseNumber<std::uint16_t>(text, p, type);
    case TypeKind::Int32: return ParseNumber<std::int32_t>(text, p, type);
    case TypeKind::UInt32: return ParseNumber<std::uint32_t>(text, p, type);
    case TypeKind::Int64: return ParseNumber<std::int64_t>(text, p, type);
    case TypeKind::UInt64: return ParseNumber<std::uint64_t>(text, p, type);
    case TypeKind::Single: return ParseNumber<float>(text, p, type);
    case TypeKind::Double: return ParseNumber<double>(text, p, type);
    case TypeKind::String: *static_cast<std::string*>(p) = WithoutTabsAndLineFeeds(text); return;
    case TypeKind::DateTime: return ParseDateTime(text, p, type);
    case TypeKind::Enum: {
      // Names must match exactly, in case and blanks; only then is the text tried as a number.
      for (const auto& [name, n] : EnumNames(type).values) {
        if (name == text) {
          type.fromNumber(p, n);
          return;
        }
      }
      long long number = 0;
      const char* end = text.data() + text.size();
      if (const auto [stop, error] = std::from_chars(text.data(), end, number);
          !text.empty() && error == std::errc{} && stop == end) {
        // Reading the number back exposes a wrap: 300 in an enumeration over an unsigned byte
        // comes back as 44 and ends in the error below.
        type.fromNumber(p, number);
        // A number the enumeration's underlying type cannot hold would wrap to another value.
        if (type.toNumber(p) == number) return;
      }
      throw SerializeError("Requested value '" + text + "' was not found in " + type.ShortName());
    }
    default: throw SerializeError(type.ShortName() + " is not a basic type");
  }
}

}  // namespace com::veltorn::common::serialization
