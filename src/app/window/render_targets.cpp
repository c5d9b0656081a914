#include "app/window/render_targets.h"

#include <cstring>
#include <initializer_list>

namespace app {

namespace {

using FramebufferTexture2D = void (*)(unsigned target, unsigned attachment, unsigned textureTarget, unsigned texture,
                                      int level);
constexpr unsigned kFramebuffer = 0x8D40, kColorAttachment0 = 0x8CE0, kTexture2D = 0x0DE1;

// The GL call that detaches a framebuffer's texture, when the renderer draws through GL.
FramebufferTexture2D detacher(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
    return nullptr;
  for (const char* name : {"glFramebufferTexture2D", "glFramebufferTexture2DEXT"})
    if (void* f = SDL_GL_GetProcAddress(name)) return reinterpret_cast<FramebufferTexture2D>(f);
  return nullptr;
}

}  // namespace

void destroyTarget(SDL_Renderer* renderer, SDL_Texture* texture) {
  if (!texture) return;
  if (FramebufferTexture2D detach = detacher(renderer)) {
    SDL_Texture* current = SDL_GetRenderTarget(renderer);
    // Drawing into it binds its framebuffer; the renderer attaches a texture
    // again each time it draws into one, so detaching here leaves it nothing to undo.
    if (SDL_SetRenderTarget(renderer, texture) == 0) detach(kFramebuffer, kColorAttachment0, kTexture2D, 0, 0);
    SDL_SetRenderTarget(renderer, current == texture ? nullptr : current);
  }
  SDL_DestroyTexture(texture);
}

}  // namespace app
