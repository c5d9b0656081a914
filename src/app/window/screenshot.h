#pragma once
// Screenshots: what the renderer drew last, written as a PNG file.

#include <SDL.h>

#include <string>

namespace app {

// Reads the renderer's output (before it is presented) and writes it as an
// opaque PNG. Empty on success, else what went wrong.
std::string writeScreenshot(SDL_Renderer* renderer, const std::string& file);

}  // namespace app
