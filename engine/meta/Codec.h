// How one field type is read from JSON, written back, copied and remapped. Specialise
// engine::meta::Codec<T> for a new kind of field; class types without a codec of their own are
// read as registered records (their registered fields, by name).
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/meta/Registry.h"

namespace engine::meta {

// Reads and writes a registered record through its fields.
void ReadRecord(const TypeInfo& type, void* object, const nlohmann::json& value, LoadContext& context);
nlohmann::json WriteRecord(const TypeInfo& type, const void* object);
void RemapRecord(const TypeInfo& type, void* object, const RefRemap& remap);
const TypeInfo& RecordType(const std::type_info& type);

// Any class type without a codec of its own: a registered record.
template <typename T, typename Enable = void>
struct Codec {
  static_assert(std::is_class_v<T>, "no codec for this field type");
  static void Read(T& out, const nlohmann::json& value, LoadContext& context) {
    ReadRecord(RecordType(typeid(T)), &out, value, context);
  }
  static nlohmann::json Write(const T& in) { return WriteRecord(RecordType(typeid(T)), &in); }
  static void Remap(T& record, const RefRemap& remap) {
    RemapRecord(RecordType(typeid(T)), &record, remap);
  }
};

// Throws LoadError with `what` unless the value has the wanted JSON kind.
void Expect(bool ok, const char* what);
const EnumInfo& EnumType(const std::type_info& type);

template <typename T>
struct Codec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(T& out, const nlohmann::json& value, LoadContext&) {
    Expect(value.is_number(), "expected a number");
    if constexpr (std::is_integral_v<T>) {
      Expect(value.is_number_integer() ||
                 value.get<double>() == static_cast<double>(static_cast<long long>(value.get<double>())),
             "expected a whole number");
    }
    out = value.get<T>();
  }
  static nlohmann::json Write(const T& in) { return in; }
};

template <>
struct Codec<bool> {
  static void Read(bool& out, const nlohmann::json& value, LoadContext&) {
    Expect(value.is_boolean(), "expected true or false");
    out = value.get<bool>();
  }
  static nlohmann::json Write(const bool& in) { return in; }
};

template <>
struct Codec<std::string> {
  static void Read(std::string& out, const nlohmann::json& value, LoadContext&) {
    Expect(value.is_string(), "expected a text");
    out = value.get<std::string>();
  }
  static nlohmann::json Write(const std::string& in) { return in; }
};

// Enumerations by registered value name (or by number).
template <typename T>
struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static void Read(T& out, const nlohmann::json& value, LoadContext&) {
    if (value.is_number_integer()) {
      out = static_cast<T>(value.get<long long>());
      return;
    }
    Expect(value.is_string(), "expected a value name");
    for (const auto& [name, number] : EnumType(typeid(T)).values) {
      if (name == value.get<std::string>()) {
        out = static_cast<T>(number);
        return;
      }
    }
    throw LoadError("unknown value \"" + value.get<std::string>() + "\" of " +
                    EnumType(typeid(T)).name);
  }
  static nlohmann::json Write(const T& in) {
    for (const auto& [name, number] : EnumType(typeid(T)).values)
      if (number == static_cast<long long>(in)) return name;
    return static_cast<long long>(in);
  }
};

// Vectors, colours and rectangles as arrays of numbers: [x, y], [x, y, z], [r, g, b, a],
// [x, y, width, height]. A colour may also be "#rrggbb" or "#rrggbbaa".
template <size_t N>
void ReadFloats(const nlohmann::json& value, std::array<float*, N> out, size_t required) {
  Expect(value.is_array() && value.size() >= required && value.size() <= N,
         "expected an array of numbers");
  for (size_t i = 0; i < value.size(); ++i) {
    Expect(value[i].is_number(), "expected an array of numbers");
    *out[i] = value[i].get<float>();
  }
}

template <>
struct Codec<Vec2> {
  static void Read(Vec2& out, const nlohmann::json& value, LoadContext&) {
    ReadFloats<2>(value, {&out.x, &out.y}, 2);
  }
  static nlohmann::json Write(const Vec2& in) { return {in.x, in.y}; }
};

template <>
struct Codec<Vec3> {
  static void Read(Vec3& out, const nlohmann::json& value, LoadContext&) {
    out.z = 0;
    ReadFloats<3>(value, {&out.x, &out.y, &out.z}, 2);
  }
  static nlohmann::json Write(const Vec3& in) { return {in.x, in.y, in.z}; }
};

template <>
struct Codec<Color> {
  static void Read(Color& out, const nlohmann::json& value, LoadContext&);
  static nlohmann::json Write(const Color& in) { return {in.r, in.g, in.b, in.a}; }
};

template <>
struct Codec<Rect> {
  static void Read(Rect& out, const nlohmann::json& value, LoadContext&) {
    ReadFloats<4>(value, {&out.x, &out.y, &out.width, &out.height}, 4);
  }
  static nlohmann::json Write(const Rect& in) { return {in.x, in.y, in.width, in.height}; }
};

template <typename T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& out, const nlohmann::json& value, LoadContext& context) {
    Expect(value.is_array(), "expected an array");
    out.clear();
    out.resize(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
      try {
        Codec<T>::Read(out[i], value[i], context);
      } catch (const LoadError& e) {
        throw LoadError("[" + std::to_string(i) + "]: " + e.what());
      }
    }
  }
  static nlohmann::json Write(const std::vector<T>& in) {
    nlohmann::json array = nlohmann::json::array();
    for (const T& item : in) array.push_back(Codec<T>::Write(item));
    return array;
  }
  static void Remap(std::vector<T>& items, const RefRemap& remap)
    requires requires(T& t) { Codec<T>::Remap(t, remap); }
  {
    for (T& item : items) Codec<T>::Remap(item, remap);
  }
};

// Free-form JSON kept as written (the optional argument of an animation event).
template <>
struct Codec<nlohmann::json> {
  static void Read(nlohmann::json& out, const nlohmann::json& value, LoadContext&) { out = value; }
  static nlohmann::json Write(const nlohmann::json& in) { return in; }
};

// References to objects and components of the same scene or template.
template <typename T>
struct Codec<Ref<T>> {
  static void Read(Ref<T>& out, const nlohmann::json& value, LoadContext& context) {
    Object* target = context.ResolveReference(value, typeid(T));
    if (!target) {
      out = nullptr;
      return;
    }
    T* typed = dynamic_cast<T*>(target);
    Expect(typed != nullptr, "the reference names an object of another type");
    out = typed;
  }
  static nlohmann::json Write(const Ref<T>& in) { return in ? nlohmann::json("<ref>") : nullptr; }
  static void Remap(Ref<T>& ref, const RefRemap& remap) {
    if (T* target = ref.Get()) ref = dynamic_cast<T*>(remap(target));
  }
};

// Assets by resource path, shared by everything that names them.
template <typename T>
struct Codec<std::shared_ptr<T>> {
  static void Read(std::shared_ptr<T>& out, const nlohmann::json& value, LoadContext& context) {
    out = std::static_pointer_cast<T>(context.LoadAsset(value, typeid(T)));
  }
  static nlohmann::json Write(const std::shared_ptr<T>& in) {
    return in ? nlohmann::json("<asset>") : nullptr;
  }
};

}  // namespace engine::meta
