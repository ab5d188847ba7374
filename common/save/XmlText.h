// What an XML 1.0 document may hold: the check that a text is a well-formed document before it is
// loaded, and the test that a value can be written into one.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace com::veltorn::common::save {

// Throws serialization::SerializeError "Bad XML at offset N: ..." (the reader's own message) for
// a text that is not a well-formed document of one root element, that declares a document type
// (its entities would change what the values read), or that nests deeper than
// engine::meta::kMaxNestingDepth elements.
void CheckWellFormedXml(std::string_view text);

// The byte offset of the first character XML 1.0 cannot carry (invalid UTF-8, a control character
// other than tab, line feed and carriage return, U+FFFE or U+FFFF); nullopt when there is none.
std::optional<std::size_t> FirstUncarriableInXml(std::string_view text);

}  // namespace com::veltorn::common::save
