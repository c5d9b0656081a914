#pragma once
// The player's data in a browser: the data folder is a folder of the page's
// own storage (IndexedDB), read back by browser_runtime.js before the game
// starts. The settings store writes to it as anywhere else, and the party
// photos go into its photos/ folder (a quarter of a megabyte or so each,
// twelve at most: IndexedDB holds them easily, where local storage's few
// megabytes would not), and the pictures drawn go into its picture-cache/
// (40 MB at most); this hands every change on to the browser after the
// frame that made it.
//
// Each tab holds a copy of that folder of its own, and two tabs would undo
// each other's settings: so every write also goes through the page's local
// storage, which all tabs share at once, read just before the write and
// written just after it (browser_runtime.js).

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace platform {
class Engine;
class SettingsStore;
}  // namespace platform

namespace app {

class BrowserStorage {
 public:
  // Before the game opens its settings.
  static void shareBetweenTabs();
  // What the folder held when the page opened, before the game changes it.
  void opened(const platform::SettingsStore& settings);
  // Compares the settings and the photos written with what was last handed
  // on; a change is saved now.
  void afterFrame(platform::Engine& engine);

 private:
  std::map<std::string, std::int32_t, std::less<>> saved_;
  long long photosSaved_ = 0;
  long long picturesSaved_ = 0;
};

}  // namespace app
