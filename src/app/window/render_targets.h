#pragma once
// Freeing textures the game draws into (the curtain's kept frame, the mask
// layers, the glints' silhouettes).
//
// The GL renderers keep one framebuffer per texture size and leave the last
// texture drawn into attached to it. A destroyed target that is still
// attached keeps its memory with the driver until another texture of its
// size is drawn into, which may be a whole scene later: a screen's worth
// held for nothing. Detached first, it goes at once.

#include <SDL.h>

namespace app {

void destroyTarget(SDL_Renderer* renderer, SDL_Texture* texture);

}  // namespace app
