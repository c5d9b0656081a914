#include "app/window/screenshot.h"

#include <SDL_image.h>

#include "app/window/sdl_context.h"

namespace app {

std::string writeScreenshot(SDL_Renderer* renderer, const std::string& file) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return sdlError();
  // Three bytes a pixel: the screen is opaque, whatever alpha the layers left in it.
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  if (!shot) return sdlError();
  std::string problem;
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0)
    problem = "cannot read the frame: " + sdlError();
  else if (IMG_SavePNG(shot, file.c_str()) != 0)
    problem = "cannot write " + file + ": " + sdlError();
  SDL_FreeSurface(shot);
  return problem;
}

}  // namespace app
