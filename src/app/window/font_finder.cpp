/*
 * Looks for a usable font file, first at a list of fixed paths and then through fontconfig, and
 * stops at the first hit. Each attempt is noted in the search's tried list before it is made, so a
 * failed search carries its whole trail in order. The message builder turns that trail into one
 * line of text.
 */
#include "app/window/font_finder.h"

#include <fontconfig/fontconfig.h>

#include <cstring>
#include <filesystem>

namespace app {

namespace {
// The packages fonts-comic-neue and fonts-quicksand, bold faces first: they read best at small sizes.
const char* const kKnownPaths[] = {
    "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
    "/usr/share/fonts/truetype/comic-neue/ComicNeue-Bold.ttf",
    "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf",
    "/usr/share/fonts/truetype/comic-neue/ComicNeue-Regular.ttf",
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf",
};
const char* const kFamilies[] = {"Comic Neue", "Quicksand"};

// Returns an empty string both when fontconfig cannot start and when its best match belongs to
// another family.
std::string askFontconfig(const char* family) {
  std::string found;
  if (!FcInit()) return found;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
  // FcFontMatch expects a pattern already put through both substitutions.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
    FcChar8* matchedFamily = nullptr;
    FcChar8* file = nullptr;
    // fontconfig always answers with something; keep it only when it is the family asked for.
    if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        std::strcmp(reinterpret_cast<const char*>(matchedFamily), family) == 0)
      found = reinterpret_cast<const char*>(file);
    // The strings read from the match belong to it, so the path is copied into found before this
    // frees them.
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return found;
}
}  // namespace

FontSearch findGameFont() {
  FontSearch search;
  std::error_code ec;
  for (const char* path : kKnownPaths) {
    search.tried.push_back(path);
    // With an error code passed in, a path that cannot be examined counts as absent and the search
    // goes on, where the other overload would throw.
    if (std::filesystem::is_regular_file(path, ec)) {
      search.path = path;
      return search;
    }
  }
  for (const char* family : kFamilies) {
    search.tried.push_back(std::string("fontconfig family '") + family + "'");
    search.path = askFontconfig(family);
    if (!search.path.empty()) return search;
  }
  return search;
}

std::string missingFontMessage(const FontSearch& search) {
  std::string text = "no rounded font for the game's text (install the Debian package fonts-comic-neue); looked at";
  // A space goes before the first entry and a comma before the others: tried {a, b} reads "looked
  // at a, b".
  for (std::size_t i = 0; i < search.tried.size(); ++i) text += (i ? ", " : " ") + search.tried[i];
  return text + "; text labels are not drawn";
}

}  // namespace app
