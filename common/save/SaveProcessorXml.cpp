/*
 * Keeps a tree of XML elements and one cursor, _element, that marks the current level. Entering a
 * level moves the cursor to a child element and leaving it moves back to the parent, so each
 * successful AddLevel needs one RemoveOneLevel with the same `omitted` value. Fields and data act
 * on the element under the cursor. Loading starts at the root of a parsed text, while saving
 * starts with no element and the first added level becomes the root. After a save, elements that
 * received nothing are pruned.
 */
#include "common/save/SaveProcessorXml.h"

#include <sstream>
#include <vector>

#include "common/save/XmlText.h"
#include "engine/meta/NestingLimit.h"

namespace com::veltorn::common::save {

namespace {

// Cuts a namespace prefix, so "a:Item" matches the level "Item". The result is a view into `name`
// and lives no longer than it.
std::string_view LocalName(std::string_view name) {
  const auto colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// A text child counts as content even when its text is empty, which is what lets KeepLevel protect
// an element from the clean-up.
bool IsEmpty(const pugi::xml_node& element) {
  return !element.first_attribute() && !element.first_child();
}

}  // namespace

SaveProcessorXml::SaveProcessorXml(std::string_view text, std::optional<SaveLoadParams> parameters)
    : SaveProcessor(parameters) {
  // This check must come first: pugixml also accepts texts that are not well-formed, and it sets
  // no limit on nesting.
  CheckWellFormedXml(text);
  const pugi::xml_parse_result result =
      _document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result)
    throw serialization::SerializeError(std::string("Bad XML at offset ") +
                                        std::to_string(result.offset) + ": " + result.description());
  _element = _document.document_element();
  if (!_element) throw serialization::SerializeError("Bad XML: the document has no root element");
}

SaveProcessorXml::SaveProcessorXml(std::optional<SaveLoadParams> parameters)
    : SaveProcessor(parameters) {}

std::string SaveProcessorXml::ToText() const {
  std::ostringstream out;
  _document.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  return out.str();
}

void SaveProcessorXml::CheckCarriable(const std::string& value) {
  if (const auto offset = FirstUncarriableInXml(value))
    throw serialization::SerializeError(Path().ToString() + ": the text holds a character XML cannot carry (byte " +
                                        std::to_string(*offset) + ")");
}

void SaveProcessorXml::AddField(const std::string& name, const std::string& value) {
  CheckCarriable(value);
  // Two attributes of one name would make the document ill-formed, and CheckWellFormedXml would
  // then refuse it on loading.
  if (_element.attribute(name.c_str()))
    throw serialization::SerializeError("Duplicate attribute " + name + " on " + _element.name());
  _element.append_attribute(name.c_str()).set_value(value.c_str());
}

std::optional<std::string> SaveProcessorXml::GetField(const std::string& name) {
  const pugi::xml_attribute attribute = _element.attribute(name.c_str());
  if (!attribute) return std::nullopt;
  return std::string(attribute.value());
}

// Replaces everything inside the element, child elements included; attributes stay. The value is
// checked before anything is removed, so a refused value leaves the tree as it was.
void SaveProcessorXml::AddData(const std::string& value) {
  CheckCarriable(value);
  while (pugi::xml_node child = _element.first_child()) _element.remove_child(child);
  _element.append_child(pugi::node_pcdata).set_value(value.c_str());
}

std::optional<std::string> SaveProcessorXml::GetData(const std::optional<std::string>& name) {
  if (name) {
    if (!AddLevel(*name, false, false)) return std::nullopt;
    auto text = GetData(std::nullopt);
    RemoveOneLevel(false);
    return text;
  }
  // All text inside the element, descendants included, in document order.
  std::string text;
  // Walks the subtree without recursion: down to the first child, else up to the nearest ancestor
  // with a next sibling. For <a>x<b>y</b>z</a> it collects "xyz". The climb stops at _element, so
  // text after the current element is not read.
  for (pugi::xml_node node = _element.first_child(); node;) {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
    if (node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node && node != _element && !node.next_sibling()) node = node.parent();
    if (!node || node == _element) break;
    node = node.next_sibling();
  }
  return text;
}

void SaveProcessorXml::ForEachLevel(const std::function<void(const std::string&)>& action) {
  const pugi::xml_node start = _element;
  for (pugi::xml_node child = start.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    _element = child;
    action(std::string(LocalName(child.name())));
    // Puts the cursor back before the next child, wherever `action` left it. When `action` throws,
    // this is not reached and the cursor stays below `start`.
    _element = start;
  }
}

bool SaveProcessorXml::AddLevel(const std::string& name, bool omitted, bool add) {
  if (omitted) return true;
  if (add) {
    // Deeper than this would be written and then refused by the loader.
    if (_level >= engine::meta::kMaxNestingDepth)
      throw serialization::SerializeError(Path().ToString() + ": elements nest deeper than " +
                                          std::to_string(engine::meta::kMaxNestingDepth) +
                                          " levels");
    pugi::xml_node parent = _element ? _element : static_cast<pugi::xml_node>(_document);
    // A name may carry its namespace in braces: "{urn:a}Item" becomes the element Item with
    // xmlns="urn:a". That attribute also keeps the element from being pruned as empty.
    if (name.size() > 1 && name.front() == '{' && name.find('}') != std::string::npos) {
      const auto close = name.find('}');
      _element = parent.append_child(name.substr(close + 1).c_str());
      _element.append_attribute("xmlns").set_value(name.substr(1, close - 1).c_str());
    } else {
      _element = parent.append_child(name.c_str());
    }
    ++_level;
    return true;
  }
  pugi::xml_node found;
  // Looks through all children instead of taking the first match, since a second element of the
  // same local name is an error. When none matches, the cursor has not moved and the caller must
  // not call RemoveOneLevel.
  for (pugi::xml_node child = _element.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element || LocalName(child.name()) != name) continue;
    if (found) throw serialization::SerializeError("Too much elements with name " + name);
    found = child;
  }
  if (!found) return false;
  _element = found;
  ++_level;
  return true;
}

void SaveProcessorXml::RemoveOneLevel(bool omitted) {
  if (omitted) return;
  _element = _element.parent();
  // Above the root the cursor becomes empty again, the state in which AddLevel appends to the
  // document itself.
  if (_element.type() == pugi::node_document) _element = pugi::xml_node();
  --_level;
}

void SaveProcessorXml::KeepLevel() {
  if (_element && IsEmpty(_element)) _element.append_child(pugi::node_pcdata);
}

void SaveProcessorXml::SaveObject(const Value& o) {
  SaveProcessor::SaveObject(o);
  RemoveEmptyElements();
}

void SaveProcessorXml::RemoveEmptyElements() {
  // Children before parents, so a parent emptied by its children's removal goes too.
  std::vector<pugi::xml_node> order;
  const pugi::xml_node root = _document.document_element();
  std::vector<pugi::xml_node> stack{root};
  while (!stack.empty()) {
    pugi::xml_node node = stack.back();
    stack.pop_back();
    order.push_back(node);
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
      if (child.type() == pugi::node_element) stack.push_back(child);
  }
  // `order` lists each parent before its descendants, so the reverse run meets children first. In
  // a document without a root the list holds one null handle, which equals `root` and is passed
  // over.
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (*it != root && IsEmpty(*it)) it->parent().remove_child(*it);
}

}  // namespace com::veltorn::common::save
