#pragma once
// The player's data in a browser: the data folder is a folder of the page's
// own storage (IndexedDB), read back by browser_runtime.js before the game
// starts. The settings store writes to it as anywhere else; this hands every
// change on to the browser after the frame that made it.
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
class SettingsStore;
}

namespace app {

class BrowserStorage {
 public:
  // Before the game opens its settings.
  static void shareBetweenTabs();
  // What the folder held when the page opened, before the game changes it.
  void opened(const platform::SettingsStore& settings);
  // Compares with what was last handed on; a change is saved now.
  void afterFrame(const platform::SettingsStore& settings);

 private:
  std::map<std::string, std::int32_t, std::less<>> saved_;
};

}  // namespace app
