// `party`: the game in a window. `--headless` plays it without one.

#include <SDL.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/window/front_end.h"

namespace {
std::string defaultAssetRoot() {
  std::string root = "assets";
  if (char* base = SDL_GetBasePath()) {
    root = std::string(base) + "../assets";
    SDL_free(base);
  }
  return root;
}

std::string defaultDataDir() {
  std::string dir;
  if (char* pref = SDL_GetPrefPath("partygame", "party")) {
    dir = pref;
    SDL_free(pref);
  }
  return dir;
}
}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return app::runParty(args, std::cout, std::cerr, defaultAssetRoot(), defaultDataDir());
}
