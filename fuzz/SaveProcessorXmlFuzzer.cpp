// Loads arbitrary bytes as a stored object graph: malformed XML, unknown type names, values that
// do not convert and deep nesting must end in an error, never a crash or a hang. A group of
// shapes holds shapes again, so the graph can nest as deep as the document does. Whatever loads
// must store, and what it stores must load back to the same document.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/save/SaveProcessorXml.h"
#include "fuzz/support/FuzzSupport.h"
#include "common/serialization/SerializeAttribute.h"
#include "engine/meta/Type.h"

namespace {

using namespace com::veltorn::common::serialization;
using engine::meta::Attrs;

enum class FuzzMood { Calm, Angry };

class FuzzShape {
 public:
  virtual ~FuzzShape() = default;
  float size = 0;
};
class FuzzCircle : public FuzzShape {};
class FuzzBox : public FuzzShape {
 public:
  std::vector<int> corners;
};
class FuzzGroup : public FuzzShape {
 public:
  std::vector<std::shared_ptr<FuzzShape>> members;
  std::shared_ptr<FuzzShape> inner;
};

struct FuzzPart {
  std::string label;
  double weight = 0;
};

struct FuzzRoot {
  int count = 0;
  bool flag = false;
  std::string name;
  FuzzMood mood = FuzzMood::Calm;
  FuzzPart part;
  std::shared_ptr<FuzzShape> shape;
  std::vector<std::shared_ptr<FuzzShape>> shapes;
  std::vector<FuzzPart> parts;
  std::vector<std::vector<unsigned char>> grid;
  std::map<std::string, std::shared_ptr<FuzzShape>> named;
  std::chrono::sys_seconds stamp{};
};

}  // namespace

VORN_ENUM(FuzzMood, {{"Calm", FuzzMood::Calm}, {"Angry", FuzzMood::Angry}});
VORN_TYPE(FuzzShape) { t.Field("size", &FuzzShape::size, Attrs(SerializeAsAttributeAttribute())); }
VORN_TYPE(FuzzCircle) { t.Base<FuzzShape>(); }
VORN_TYPE(FuzzBox) {
  t.Base<FuzzShape>();
  t.Field("corners", &FuzzBox::corners, Attrs(SerializeCollectionAttribute()));
}
VORN_TYPE(FuzzGroup) {
  t.Base<FuzzShape>();
  t.Field("members", &FuzzGroup::members, Attrs(SerializeCollectionAttribute()));
  t.Field("inner", &FuzzGroup::inner, Attrs(SerializeInheritedAttribute("inner")));
}
VORN_TYPE(FuzzPart) {
  t.Field("label", &FuzzPart::label, Attrs(SerializeAsAttributeAttribute()));
  t.Field("weight", &FuzzPart::weight, Attrs(SerializeDataAttribute()));
}
VORN_TYPE(FuzzRoot) {
  t.Field("count", &FuzzRoot::count, Attrs(SerializeDataAttribute("count", FieldRequired::True)));
  t.Field("flag", &FuzzRoot::flag, Attrs(SerializeAsAttributeAttribute()));
  t.Field("name", &FuzzRoot::name, Attrs(SerializeDataAttribute()));
  t.Field("mood", &FuzzRoot::mood, Attrs(SerializeAsAttributeAttribute()));
  t.Field("part", &FuzzRoot::part, Attrs(SerializeDataAttribute(FieldOmitName::True)));
  t.Field("shape", &FuzzRoot::shape, Attrs(SerializeInheritedAttribute("shape")));
  t.Field("shapes", &FuzzRoot::shapes, Attrs(SerializeCollectionAttribute()));
  t.Field("parts", &FuzzRoot::parts, Attrs(SerializeCollectionAttribute(FieldOmitName::True)));
  t.Field("grid", &FuzzRoot::grid, Attrs(SerializeCollectionAttribute()));
  t.Field("named", &FuzzRoot::named, Attrs(SerializeCollectionAttribute()));
  t.Field("stamp", &FuzzRoot::stamp, Attrs(SerializeAsAttributeAttribute()));
}

namespace {

using com::veltorn::common::save::SaveProcessorXml;

std::string Stored(const FuzzRoot& root) {
  SaveProcessorXml saving(std::nullopt);
  saving.SaveObject(root);
  return saving.ToText();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzRoot root;
  try {
    SaveProcessorXml loading(std::string_view(reinterpret_cast<const char*>(data), size),
                             std::nullopt);
    loading.LoadObject(root);
  } catch (const std::exception&) {
    return 0;  // bad input is refused with an error; that is the expected outcome
  }
  std::string stored;
  try {
    stored = Stored(root);
  } catch (const std::exception& error) {
    vorn_fuzz::Broken(std::string("what loaded does not store: ") + error.what());
  }
  try {
    FuzzRoot again;
    SaveProcessorXml(stored, std::nullopt).LoadObject(again);
    vorn_fuzz::Require(Stored(again) == stored, "what was stored loads back the same");
  } catch (const std::exception& error) {
    vorn_fuzz::Broken(std::string("what was stored does not load: ") + error.what());
  }
  return 0;
}
