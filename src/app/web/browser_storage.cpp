/*
 * Keeps a copy of the settings last seen, first set by opened(), and calls the page's save hook
 * when a frame leaves them different.
 */
#include "app/web/browser_storage.h"

#include <emscripten/emscripten.h>

#include "platform/settings_store.h"

namespace app {

namespace {
EM_JS(void, saveDataFolder, (), { Module.partySaveData(); });
}  // namespace

void BrowserStorage::opened(const platform::SettingsStore& settings) { saved_ = settings.values(); }

void BrowserStorage::afterFrame(const platform::SettingsStore& settings) {
  if (settings.values() == saved_) return;
  saved_ = settings.values();
  saveDataFolder();
}

}  // namespace app
