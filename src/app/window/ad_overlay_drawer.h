#pragma once
// The test interstitial: while an ad is shown, a full-screen card on top of
// everything, plainly marked as an advertisement, with its close button once
// the overlay says it is live.

#include <SDL.h>

namespace platform {
class Engine;
}

namespace app {

class SpriteTextures;
class TextRenderer;

class AdOverlayDrawer {
 public:
  // Draws nothing when no ad is up (or the engine has no ad networks).
  void draw(platform::Engine& engine, SDL_Renderer* renderer, SpriteTextures& sprites, TextRenderer& text,
            SDL_Point output);
};

}  // namespace app
