// The save processor over an XML document: levels are elements, fields attributes, data the
// element's text. Written out indented, one element per line, without a declaration.
#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

#include "common/save/SaveProcessor.h"

namespace com::veltorn::common::save {

class SaveProcessorXml : public SaveProcessor {
 public:
  // Parses `text`; the root element is current. Throws serialization::SerializeError for text
  // that is not a well-formed document (see CheckWellFormedXml).
  SaveProcessorXml(std::string_view text, std::optional<SaveLoadParams> parameters);
  // An empty document with no current element.
  explicit SaveProcessorXml(std::optional<SaveLoadParams> parameters);

  const pugi::xml_document& XDoc() const { return _document; }
  std::string ToText() const;

  void AddField(const std::string& name, const std::string& value) override;
  std::optional<std::string> GetField(const std::string& name) override;
  void AddData(const std::string& value) override;
  std::optional<std::string> GetData(const std::optional<std::string>& name) override;
  void ForEachLevel(const std::function<void(const std::string&)>& action) override;
  bool AddLevel(const std::string& name, bool omitted, bool add) override;
  void RemoveOneLevel(bool omitted) override;
  // An empty item is written with an empty text, which the clean-up keeps.
  void KeepLevel() override;
  // Saves, then removes every element that wrote nothing at all (the root stays).
  void SaveObject(const Value& o) override;
  using SaveProcessor::SaveObject;

 private:
  void RemoveEmptyElements();
  // Throws naming the member being saved when `value` holds what XML cannot carry.
  void CheckCarriable(const std::string& value);

  pugi::xml_document _document;
  pugi::xml_node _element;  // empty until the first level of a new document
  int _level = 0;  // elements entered below the document
};

}  // namespace com::veltorn::common::save
