#pragma once
// An off-screen window for the tests and benchmarks that draw.

#include <exception>
#include <memory>
#include <string>

#include "app/window/game_window.h"
#include "app/window/sdl_context.h"

namespace testing_support {

// Opens SDL and an off-screen window of `width` x `height` (the window's
// default size when 0); returns why it could not, empty once both are open.
inline std::string openOffscreen(std::unique_ptr<app::SdlContext>& sdl, std::unique_ptr<app::GameWindow>& window,
                                 int width = 0, int height = 0) {
  try {
    sdl = std::make_unique<app::SdlContext>(true);
    app::WindowSettings surface;
    if (width > 0) surface.width = width;
    if (height > 0) surface.height = height;
    surface.offscreen = true;
    window = std::make_unique<app::GameWindow>(surface);
    return {};
  } catch (const std::exception& e) {
    window.reset();
    sdl.reset();
    return e.what();
  }
}

}  // namespace testing_support
