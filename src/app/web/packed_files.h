#pragma once
// Where the web build packs the game's files (src/app/web/CMakeLists.txt
// names the same places) and where the page keeps the player's data.

namespace app {

// The asset folder, read-only, downloaded with the page.
inline constexpr const char* kPackedAssets = "/assets";
// The rounded font, in its bold face (it reads best at small sizes).
inline constexpr const char* kPackedFonts[] = {"/fonts/ComicNeue-Bold.otf"};
// The data folder: the browser's storage for this page, mounted by the page
// before the game starts (browser_storage.js).
inline constexpr const char* kBrowserDataDir = "/data";

}  // namespace app
