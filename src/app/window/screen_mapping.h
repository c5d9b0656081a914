#pragma once
// World to screen pixels for the main camera: orthographic along +z, so a
// world point's x and y alone decide where it shows.

#include <SDL.h>

#include "platform/math.h"

namespace platform {
class Engine;
}

namespace app {

struct ScreenMapping {
  SDL_FPoint origin{0, 0};   // where world (0, 0) shows
  SDL_FPoint alongX{1, 0};   // pixels per world unit along x
  SDL_FPoint alongY{0, -1};  // ... along y
  float pixelsPerUnit = 1;

  SDL_FPoint toScreen(platform::Vec3 p) const {
    return {origin.x + alongX.x * p.x + alongY.x * p.y, origin.y + alongX.y * p.x + alongY.y * p.y};
  }

  // The main camera's view of a screen of this size; without a camera, the
  // view a default camera at the origin would give.
  static ScreenMapping forScene(platform::Engine& engine, int width, int height);
};

}  // namespace app
