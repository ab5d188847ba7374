// The data folder of a web page lives in the browser's IndexedDB (the page mounts it before the
// game starts and stores it when the page is hidden); this stores it after every atomic write too.
// A refused store (a full quota, storage turned off) is logged to the console and the game goes on.
#pragma once

namespace engine::BrowserStorage {

void StoreAfterEveryWrite();

}  // namespace engine::BrowserStorage
