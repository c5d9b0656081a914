#pragma once
// Where the game's rounded font is on this machine.

#include <string>
#include <vector>

namespace app {

struct FontSearch {
  std::string path;                // empty when none was found
  std::vector<std::string> tried;  // what was looked at, for the error message
};

// Looks at the known paths of the Debian font packages, then asks fontconfig
// for the same families (only those: a fallback face would not look like the game).
FontSearch findGameFont();

// The error line for a search that found nothing.
std::string missingFontMessage(const FontSearch& search);

}  // namespace app
