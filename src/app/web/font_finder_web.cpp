// The game's rounded font in a browser: there is no fontconfig and no system
// font folder, so the build packs the font beside the assets (kPackedFonts).

#include <filesystem>

#include "app/web/packed_files.h"
#include "app/window/font_finder.h"

namespace app {

FontSearch findGameFont() {
  FontSearch search;
  std::error_code ec;
  for (const char* path : kPackedFonts) {
    search.tried.push_back(path);
    if (std::filesystem::is_regular_file(path, ec)) {
      search.path = path;
      return search;
    }
  }
  return search;
}

std::string missingFontMessage(const FontSearch& search) {
  std::string text = "the page was built without its font; looked at";
  for (std::size_t i = 0; i < search.tried.size(); ++i) text += (i ? ", " : " ") + search.tried[i];
  return text + "; text labels are not drawn";
}

}  // namespace app
