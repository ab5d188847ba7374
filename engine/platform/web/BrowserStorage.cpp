#include "engine/platform/web/BrowserStorage.h"

#include <emscripten.h>

#include "engine/platform/AtomicFile.h"

namespace engine::BrowserStorage {
namespace {

// The page's vornStoreData (page/storage.js) runs one store at a time and one more when asked
// meanwhile, so a burst of writes costs two stores at most.
EM_JS(void, StoreDataFolder, (), { Module.vornStoreData(); });

}  // namespace

void StoreAfterEveryWrite() {
  AtomicFile::SetAfterChange([](const std::filesystem::path&) { StoreDataFolder(); });
}

}  // namespace engine::BrowserStorage
