// `party`: the game in a window. `--headless` plays it without one.

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/window/front_end.h"
#include "platform/data_folder.h"

namespace {
// Beside the program: in the build folder the checkout's assets, once
// installed the package's own.
std::string defaultAssetRoot() {
  std::string root = "assets";
  if (char* base = SDL_GetBasePath()) {
    const std::string folder = base;
    SDL_free(base);
    root = folder + "../assets";
#ifdef PARTY_INSTALLED_ASSETS
    const std::string installed = folder + PARTY_INSTALLED_ASSETS;
    std::error_code error;
    if (!std::filesystem::is_directory(root, error) && std::filesystem::is_directory(installed, error))
      root = installed;
#endif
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
#if defined(__GLIBC__)
  // Each thread that allocates (the picture workers, a software renderer's
  // own) would get a heap of its own that keeps all it ever held: two heaps
  // serve them all and keep the game's memory near what it uses.
  mallopt(M_ARENA_MAX, 2);
  // A fixed threshold keeps every big block (a picture, a texture in a
  // software renderer) in memory of its own that goes back to the system when
  // freed. Left to itself the threshold climbs after the first big free, and
  // later pictures land in the heap, where freeing them leaves holes that the
  // process keeps: scene by scene the game grew by tens of megabytes.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  platform::letOversizedWritesFail();
  std::vector<std::string> args(argv + 1, argv + argc);
  return app::runParty(args, std::cout, std::cerr, defaultAssetRoot(), defaultDataDir());
}
