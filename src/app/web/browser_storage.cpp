/*
 * Tells the page when the player's data changed, through functions the page puts on its Module
 * object. Once shareBetweenTabs has wired single files through the page, opened records the
 * starting settings. From then on afterFrame compares the settings and two write counters with the
 * last state handed on, and asks for a save only when one differs.
 */
#include "app/web/browser_storage.h"

#include <emscripten/emscripten.h>

#include "app/window/picture_cache.h"
#include "platform/data_folder.h"
#include "platform/engine.h"
#include "platform/photo_album.h"
#include "platform/settings_store.h"

namespace app {

namespace {
EM_JS(void, saveDataFolder, (), { Module.partySaveData(); });
EM_JS(void, fetchShared, (const char* path), { Module.partyFetchFile(UTF8ToString(path)); });
EM_JS(void, publishShared, (const char* path), { Module.partyPublishFile(UTF8ToString(path)); });
}  // namespace

void BrowserStorage::shareBetweenTabs() {
  platform::shareDataFolderThrough({[](const std::filesystem::path& file) { fetchShared(file.c_str()); },
                                    [](const std::filesystem::path& file) { publishShared(file.c_str()); }});
}

void BrowserStorage::opened(const platform::SettingsStore& settings) { saved_ = settings.values(); }

void BrowserStorage::afterFrame(platform::Engine& engine) {
  const platform::SettingsStore& settings = engine.settings();
  const platform::PhotoAlbum* album = platform::PhotoAlbum::find(engine);
  const long long photos = album ? album->written() : 0;
  const long long pictures = PictureCache::entriesWritten();
  if (settings.values() == saved_ && photos == photosSaved_ && pictures == picturesSaved_) return;
  // Remembered before saving, so one change asks for one save: photos going from 0 to 1 save in
  // this frame, and the next finds 1 == 1 and returns above.
  saved_ = settings.values();
  photosSaved_ = photos;
  picturesSaved_ = pictures;
  saveDataFolder();
}

}  // namespace app
