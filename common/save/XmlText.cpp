/*
 * Guards both directions of XML text. For reading, expat runs over the whole document with
 * handlers that build nothing: they count the depth and stop the parser at a document type or at
 * too deep an element. The reason for such a stop is kept in a Refusal, which CheckWellFormedXml
 * turns into the error it throws; other errors carry expat's own message. For writing, a value is
 * decoded one UTF-8 sequence at a time until one is found that XML cannot hold.
 */
#include "common/save/XmlText.h"

#include <expat.h>

#include <algorithm>
#include <memory>
#include <string>

#include "common/serialization/SerializeExceptions.h"
#include "engine/meta/NestingLimit.h"

namespace com::veltorn::common::save {

namespace {

// Why the check stopped the reader itself, and where.
struct Refusal {
  XML_Parser parser = nullptr;
  int depth = 0;
  std::string reason;
  XML_Index offset = 0;

  // Called from inside a handler, while the parser's byte index still points at the offending
  // markup. XML_FALSE makes the stop final, so XML_Parse returns an error.
  void Stop(std::string why) {
    reason = std::move(why);
    offset = XML_GetCurrentByteIndex(parser);
    XML_StopParser(parser, XML_FALSE);
  }
};

void XMLCALL EnterElement(void* data, const XML_Char*, const XML_Char**) {
  auto& refusal = *static_cast<Refusal*>(data);
  if (++refusal.depth > engine::meta::kMaxNestingDepth)
    refusal.Stop("elements nest deeper than " + std::to_string(engine::meta::kMaxNestingDepth) +
                 " levels");
}

void XMLCALL LeaveElement(void* data, const XML_Char*) { --static_cast<Refusal*>(data)->depth; }

void XMLCALL DocumentType(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
  static_cast<Refusal*>(data)->Stop("a document type declaration is not accepted");
}

// expat gives -1 when it has no position to report; the message then shows 0.
[[noreturn]] void Refuse(XML_Index offset, const std::string& reason) {
  throw serialization::SerializeError("Bad XML at offset " + std::to_string(std::max<XML_Index>(offset, 0)) +
                                      ": " + reason);
}

// The length of the UTF-8 sequence at `text[i]` that encodes a character XML 1.0 allows, or 0.
std::size_t CarriableSequence(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return lead >= 0x20 || lead == '\t' || lead == '\n' || lead == '\r' ? 1 : 0;
  std::size_t length = 0;
  char32_t code = 0;
  char32_t smallest = 0;
  // `smallest` is the lowest code that needs this length, so overlong forms are refused: C0 AF
  // decodes to 0x2F, which is below 0x80.
  if ((lead & 0xE0) == 0xC0) length = 2, code = lead & 0x1F, smallest = 0x80;
  else if ((lead & 0xF0) == 0xE0) length = 3, code = lead & 0x0F, smallest = 0x800;
  else if ((lead & 0xF8) == 0xF0) length = 4, code = lead & 0x07, smallest = 0x10000;
  else return 0;
  if (i + length > text.size()) return 0;
  // Each following byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC and gives length 3.
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < smallest || code > 0x10FFFF || surrogate || code == 0xFFFE || code == 0xFFFF) return 0;
  return length;
}

}  // namespace

void CheckWellFormedXml(std::string_view text) {
  // The document is read as UTF-8 whatever its declaration says, as the loader reads it.
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
      XML_ParserCreate("UTF-8"), &XML_ParserFree);
  if (!parser) throw serialization::SerializeError("Bad XML: no memory to read it");
  Refusal refusal;
  refusal.parser = parser.get();
  XML_SetUserData(parser.get(), &refusal);
  XML_SetElementHandler(parser.get(), &EnterElement, &LeaveElement);
  XML_SetStartDoctypeDeclHandler(parser.get(), &DocumentType);
  constexpr std::size_t kChunk = 1 << 20;  // expat takes lengths as int
  std::size_t done = 0;
  // The body runs at least once, so an empty text also reaches expat as a final chunk and is
  // refused for having no element. A text of 2,500,000 bytes goes in as two chunks of 1,048,576
  // and a last one of 402,848.
  do {
    const std::size_t length = std::min(kChunk, text.size() - done);
    const bool last = done + length == text.size();
    if (XML_Parse(parser.get(), text.data() + done, static_cast<int>(length), last) !=
        XML_STATUS_OK) {
      // After a handler's stop expat itself would just say that parsing was aborted, so the
      // handler's reason comes first.
      if (!refusal.reason.empty()) Refuse(refusal.offset, refusal.reason);
      Refuse(XML_GetCurrentByteIndex(parser.get()),
             XML_ErrorString(XML_GetErrorCode(parser.get())));
    }
    done += length;
  } while (done < text.size());
}

// The offset is that of the first byte of the bad sequence, even when a later byte in it is at
// fault.
std::optional<std::size_t> FirstUncarriableInXml(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = CarriableSequence(text, i);
    if (length == 0) return i;
    i += length;
  }
  return std::nullopt;
}

}  // namespace com::veltorn::common::save
