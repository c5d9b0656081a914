#include "app/window/photo_taker.h"

#include <SDL_image.h>

#include "app/window/render_targets.h"
#include "app/window/scene_drawer.h"
#include "app/window/sdl_context.h"
#include "app/window/shot_taker.h"
#include "platform/engine.h"
#include "platform/physics/display.h"

namespace app {

namespace {

// An SDL stream that appends what is written to a string: the PNG is made in
// memory and written to the disk in one piece, whole or not at all.
SDL_RWops* streamInto(std::string& bytes) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &bytes;
  rw->size = [](SDL_RWops* s) -> Sint64 { return Sint64(static_cast<std::string*>(s->hidden.unknown.data1)->size()); };
  // Only asked where it stands (the end): it is written front to back.
  rw->seek = [](SDL_RWops* s, Sint64 offset, int whence) -> Sint64 {
    return offset == 0 && whence != RW_SEEK_SET ? s->size(s) : -1;
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* s, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(s->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  rw->close = [](SDL_RWops* s) -> int {
    SDL_FreeRW(s);
    return 0;
  };
  return rw;
}

}  // namespace

std::optional<platform::PhotoPixels> PhotoTaker::draw(int width, int height, std::string& problem) {
  SceneDrawer* drawer = shots_.drawer(engine_, problem);
  if (!drawer) return std::nullopt;
  SDL_Renderer* renderer = shots_.renderer();
  SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target) {
    problem = "no picture to draw it on: " + sdlError();
    return std::nullopt;
  }
  // The camera sees what a screen of the photo's shape shows: the 16:9 area, whatever the window's shape.
  platform::Display* display = platform::Display::find(engine_);
  const int screenWidth = display ? display->width() : 0, screenHeight = display ? display->height() : 0;
  if (display) display->setSize(width, height);
  drawer->drawOnto(target);
  if (display) display->setSize(screenWidth, screenHeight);

  platform::PhotoPixels pixels;
  pixels.width = width;
  pixels.height = height;
  pixels.rgb.resize(std::size_t(width) * std::size_t(height) * 3);
  SDL_SetRenderTarget(renderer, target);
  const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, pixels.rgb.data(), width * 3) == 0;
  if (!read) problem = "cannot read the picture: " + sdlError();
  SDL_SetRenderTarget(renderer, nullptr);
  destroyTarget(renderer, target);
  if (!read) return std::nullopt;
  return pixels;
}

std::string encodePhotoPng(const platform::PhotoPixels& pixels) {
  std::string bytes;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgb.data()), pixels.width,
                                                            pixels.height, 24, pixels.width * 3, SDL_PIXELFORMAT_RGB24);
  if (!surface) return bytes;
  SDL_RWops* out = streamInto(bytes);
  if (!out || IMG_SavePNG_RW(surface, out, 1) != 0) bytes.clear();
  SDL_FreeSurface(surface);
  return bytes;
}

void installPhotoTaker(platform::Engine& engine, ShotTaker& shots) {
  if (auto* album = platform::PhotoAlbum::find(engine)) album->setCamera(std::make_unique<PhotoTaker>(engine, shots));
}

}  // namespace app
