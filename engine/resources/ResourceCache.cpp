/*
 * Loads assets by resource path, keeps them in _entries and hands out pointers of the type the
 * caller asked for. Load sends text and raw files to their own readers and all else to LoadEntry,
 * where ReadEntry builds a template's object tree or a record from the parsed JSON. Reading either
 * may call Load again for the assets it names; _loading holds the chain of files in progress, so a
 * cycle ends in an error. A file enters _entries only once it has been read without failure.
 */
#include "engine/resources/ResourceCache.h"

#include <algorithm>

#include "engine/meta/Codec.h"
#include "engine/meta/Registry.h"
#include "engine/resources/AssetContext.h"
#include "engine/resources/JsonFile.h"
#include "engine/resources/LoadChecks.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/resources/ObjectTreeReader.h"
#include "engine/resources/RawFile.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/TextAsset.h"

namespace engine::resources {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr int kTemplateSceneIndex = -2;

const meta::TypeInfo& Registered(const std::type_info& type) {
  const meta::TypeInfo* info = meta::Registry::Get().Find(std::type_index(type));
  if (!info) throw meta::LoadError(std::string("type is not registered: ") + type.name());
  return *info;
}

// The `wanted` part of an object whose most derived registered type is `actual`.
void* Upcast(void* object, const meta::TypeInfo& actual, const meta::TypeInfo& wanted) {
  // Each toBase step may move the pointer, since a base part need not start where the whole object
  // does. `wanted` must be `actual` or one of its bases, or the loop runs past the last base;
  // callers check IsA first.
  for (const meta::TypeInfo* t = &actual; t != &wanted; t = t->base()) object = t->toBase(object);
  return object;
}

void CheckTopKeys(const json& document, std::initializer_list<std::string_view> allowed) {
  for (const auto& [key, value] : document.items())
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
      throw meta::LoadError("unknown key '" + key + "'");
}

// Removes the file from the list of files being read when it is done, failed or not.
class LoadingGuard {
 public:
  // With files Level, A and B being read, a request for A reports "Level -> A -> B -> A". The
  // throw comes before the push, and a constructor that throws gets no destructor call, so the
  // list stays balanced.
  LoadingGuard(std::vector<std::string>& loading, std::string file) : _loading(loading) {
    if (std::find(loading.begin(), loading.end(), file) != loading.end()) {
      std::string chain;
      for (const std::string& f : loading) chain += f + " -> ";
      throw meta::LoadError(file + ": assets refer to each other in a cycle: " + chain + file);
    }
    _loading.push_back(std::move(file));
  }
  ~LoadingGuard() { _loading.pop_back(); }
  LoadingGuard(const LoadingGuard&) = delete;
  LoadingGuard& operator=(const LoadingGuard&) = delete;

 private:
  std::vector<std::string>& _loading;
};

}  // namespace

ResourceCache::ResourceCache()
    : _templates(std::make_unique<Scene>(kTemplateSceneIndex, "Templates")) {}

ResourceCache::~ResourceCache() = default;

std::shared_ptr<void> ResourceCache::Load(const fs::path& contentDir, std::string_view path,
                                          const std::type_info& wanted) {
  // Data assets handed out before are returned without touching the disk. Directory and wanted
  // type are compared as well as the path, since the same path can lead to another file or need
  // another base pointer.
  if (auto it = _handed.find(path); it != _handed.end())
    for (const Handed& handed : it->second)
      if (handed.wanted == &wanted && handed.contentDir == contentDir.native()) return handed.asset;
  const meta::TypeInfo& wantedType = Registered(wanted);
  Entry* entry = nullptr;
  const bool data = wanted != typeid(TextAsset) && wanted != typeid(RawFile);
  if (wanted == typeid(TextAsset)) {
    entry = &LoadText(contentDir, path);
  } else if (wanted == typeid(RawFile)) {
    entry = &LoadRaw(contentDir, path);
  } else {
    entry = &LoadEntry(contentDir, path, nullptr);
  }
  if (!entry->type->IsA(wantedType))
    throw meta::LoadError(DataFileName(path) + ": expected " + wantedType.name() + ", found " +
                          entry->type->name());
  // Shares ownership with the cached object but points at its `wanted` part, so the whole object
  // lives as long as this pointer.
  std::shared_ptr<void> asset(entry->object, Upcast(entry->object.get(), *entry->type, wantedType));
  // Text and raw files are looked for again on each load (which file exists may change).
  if (data) _handed[std::string(path)].push_back({contentDir.native(), &wanted, asset});
  return asset;
}

std::vector<std::shared_ptr<void>> ResourceCache::LoadAll(const fs::path& contentDir,
                                                          std::string_view folder,
                                                          const std::type_info& wanted) {
  const meta::TypeInfo& wantedType = Registered(wanted);
  if (!folder.empty()) ValidateResourcePath(folder);
  // The error code keeps a missing folder from throwing; the loop then runs zero times and the
  // result is empty. Subfolders are not entered.
  std::error_code error;
  std::vector<std::string> names;
  for (const auto& file : fs::directory_iterator(contentDir / folder, error))
    if (file.is_regular_file() && KindOf(file.path()) == ResourceKind::Data)
      names.push_back(file.path().stem().string());
  std::sort(names.begin(), names.end());  // byte order: char_traits<char> compares unsigned
  std::vector<std::shared_ptr<void>> assets;
  for (const std::string& name : names) {
    const std::string path = folder.empty() ? name : std::string(folder) + "/" + name;
    const Entry* entry = nullptr;
    // A file already loaded is not parsed again; the key has to be built exactly as in LoadEntry.
    if (auto it = _entries.find("data:" + DataFile(contentDir, path).string());
        it != _entries.end()) {
      entry = &it->second;
    } else {
      const json document = ReadJsonFile(DataFile(contentDir, path), DataFileName(path));
      if (!document.is_object() || !document.contains("type")) continue;  // a plain text file
      entry = &LoadEntry(contentDir, path, &document);
    }
    // Files of other types have been loaded and cached by now, but are left out; a typed file that
    // fails to load fails the whole call.
    if (entry->type->IsA(wantedType))
      assets.emplace_back(entry->object, Upcast(entry->object.get(), *entry->type, wantedType));
  }
  return assets;
}

ResourceCache::Entry& ResourceCache::LoadEntry(const fs::path& contentDir, std::string_view path,
                                               const json* parsed) {
  const fs::path file = DataFile(contentDir, path);
  const std::string key = "data:" + file.string();
  if (auto it = _entries.find(key); it != _entries.end()) return it->second;
  const std::string name = DataFileName(path);
  // Comes after the lookup, so only unfinished files count as a cycle.
  LoadingGuard guard(_loading, name);
  json read;
  // `read` is declared outside the expression so that `document` refers to something that lasts
  // through ReadEntry.
  const json& document = parsed ? *parsed : (read = ReadJsonFile(file, name));
  Entry entry;
  try {
    entry = ReadEntry(contentDir, path, document);
  } catch (const meta::LoadError& e) {
    // Nested loads each add their own name, so the message runs from the outermost file to the
    // innermost.
    throw meta::LoadError(name + ": " + e.what());
  }
  return _entries.emplace(key, std::move(entry)).first->second;
}

ResourceCache::Entry ResourceCache::ReadEntry(const fs::path& contentDir, std::string_view path,
                                              const json& document) {
  if (!document.is_object() || !document.contains("type") || !document["type"].is_string())
    throw meta::LoadError("expected an object with a \"type\"");
  const std::string typeName = document["type"].get<std::string>();
  const meta::TypeInfo* type = meta::Registry::Get().Find(typeName);
  if (!type) throw meta::LoadError("unknown type '" + typeName + "'");
  if (type->IsComponent())
    throw meta::LoadError("'" + typeName + "' is a component: put it on an object of a template");

  if (type->type() == typeid(ObjectTemplate)) {
    CheckTopKeys(document, {"type", "root"});
    if (!document.contains("root")) throw meta::LoadError("a template needs a \"root\" object");
    auto templ = std::make_shared<ObjectTemplate>();
    ObjectTreeReader reader(*this, contentDir, *_templates);
    try {
      GameObject& root = reader.ReadObject(document["root"], nullptr);
      reader.Finish();
      templ->SetRoot(root, std::string(path));
    } catch (...) {
      // Any exception, not just a LoadError, must clear the half-built tree out of the shared
      // template scene.
      reader.DestroyBuilt();
      throw;
    }
    return {templ, type};
  }
  if (type->type() == typeid(TextAsset) || type->type() == typeid(RawFile) || !type->CanCreate())
    throw meta::LoadError("'" + typeName + "' cannot be made from a data file");

  CheckTopKeys(document, {"type", "fields"});
  std::shared_ptr<void> object = type->Create();
  if (auto fields = document.find("fields"); fields != document.end()) {
    AssetContext context(*this, contentDir);
    meta::ReadRecord(*type, object.get(), *fields, context);
  }
  // Runs after the fields are in place; without "fields" the check sees the object as Create made
  // it.
  RunAssetLoadChecks(type->type(), object.get());
  return {std::move(object), type};
}

ResourceCache::Entry& ResourceCache::LoadText(const fs::path& contentDir, std::string_view path) {
  fs::path file = DataFile(contentDir, path);
  std::string name = DataFileName(path);
  // The data file wins; if "Intro" has none, the text is looked for in "Intro.txt", and that name
  // is used in errors.
  if (std::error_code error; !fs::exists(file, error)) {
    file.replace_extension(".txt");
    name = std::string(path) + ".txt";
  }
  // The prefix keeps a file read as text apart from the same file read as a typed asset.
  const std::string key = "text:" + file.string();
  if (auto it = _entries.find(key); it != _entries.end()) return it->second;
  auto text = std::make_shared<TextAsset>();
  text->text = ReadTextFile(file, name);
  return _entries.emplace(key, Entry{text, meta::TypeOf<TextAsset>()}).first->second;
}

ResourceCache::Entry& ResourceCache::LoadRaw(const fs::path& contentDir, std::string_view path) {
  ValidateResourcePath(path);
  const fs::path file = contentDir / path;
  if (KindOf(file) == ResourceKind::Data)
    throw meta::LoadError(std::string(path) + ": a data file is not a raw file");
  const std::string key = "raw:" + file.string();
  if (auto it = _entries.find(key); it != _entries.end()) return it->second;
  // Checks only that the file exists; its bytes are not read here.
  if (std::error_code error; !fs::is_regular_file(file, error))
    throw meta::LoadError(std::string(path) + ": file not found");
  auto raw = std::make_shared<RawFile>(RawFile{std::string(path), file});
  return _entries.emplace(key, Entry{raw, meta::TypeOf<RawFile>()}).first->second;
}

}  // namespace engine::resources
