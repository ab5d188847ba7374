/*
 * Walks registered records field by field to read them from JSON, write them and remap their
 * references, and parses colours. Each field's own function does the work, on the address of the
 * part of the object that declares it. Failures surface as LoadError.
 */
#include "engine/meta/Codec.h"

#include <cstdio>

namespace engine::meta {

void Expect(bool ok, const char* what) {
  if (!ok) throw LoadError(what);
}

const TypeInfo& RecordType(const std::type_info& type) {
  const TypeInfo* info = Registry::Get().Find(type);
  if (!info) throw LoadError(std::string("type is not registered: ") + type.name());
  return *info;
}

const EnumInfo& EnumType(const std::type_info& type) {
  const EnumInfo* info = Registry::Get().FindEnum(type);
  if (!info) throw LoadError(std::string("enumeration is not registered: ") + type.name());
  return *info;
}

void ReadRecord(const TypeInfo& type, void* object, const nlohmann::json& value,
                LoadContext& context) {
  Expect(value.is_object(), "expected an object of fields");
  // Fields absent from the JSON keep the value the object already has. An error ends the read,
  // with the earlier fields already changed.
  for (const auto& [name, fieldValue] : value.items()) {
    auto [field, declaring] = type.BindField(object, name);
    if (!field) throw LoadError("unknown field '" + name + "' of " + type.name());
    try {
      field->read(declaring, fieldValue, context);
    } catch (const LoadError& e) {
      // Each level puts its own name in front, so a nested fault reads like: field 'speeds': [2]:
      // expected a number.
      throw LoadError("field '" + name + "': " + e.what());
    } catch (const nlohmann::json::exception& e) {
      throw LoadError("field '" + name + "': " + e.what());
    }
  }
}

nlohmann::json WriteRecord(const TypeInfo& type, const void* object) {
  nlohmann::json out = nlohmann::json::object();
  type.ForEachField(object, [&](const FieldInfo& field, const void* declaring) {
    out[field.name] = field.write(declaring);
  });
  return out;
}

void RemapRecord(const TypeInfo& type, void* object, const RefRemap& remap) {
  type.ForEachField(object, [&](const FieldInfo& field, void* declaring) {
    if (field.remap) field.remap(declaring, remap);
  });
}

void Codec<Color>::Read(Color& out, const nlohmann::json& value, LoadContext&) {
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    unsigned r = 0, g = 0, b = 0, a = 255;
    // "#ff8000" has 7 characters and gives 255, 128, 0 with alpha left at 255. The second sscanf,
    // at offset 7, is reached only for the 9-character form.
    const bool ok = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                    std::sscanf(text.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3 &&
                    (text.size() == 7 || std::sscanf(text.c_str() + 7, "%2x", &a) == 1);
    Expect(ok, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
    out = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    return;
  }
  // Set first, because an array of three numbers leaves alpha untouched.
  out.a = 1;
  ReadFloats<4>(value, {&out.r, &out.g, &out.b, &out.a}, 3);
}

}  // namespace engine::meta
