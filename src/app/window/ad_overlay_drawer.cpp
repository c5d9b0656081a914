/*
 * Covers the output with an ad card while the AdNetworks system has a visible overlay, and draws
 * nothing otherwise. Later shapes lie over earlier ones, so the order runs from backdrop through
 * card, band and captions to the close button. Sizes are fractions of the output, so the card
 * follows the window's shape.
 */
#include "app/window/ad_overlay_drawer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/window/sprite_textures.h"
#include "app/window/text_renderer.h"
#include "platform/engine.h"
#include "platform/media/ad_networks.h"
#include "platform/sprites/sprite_library.h"

namespace app {

namespace {
void fill(SDL_Renderer* r, const SDL_Rect& rect, SDL_Color c) {
  // The blend mode and colour stay set on the renderer after this returns.
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(r, &rect);
}

// A line of text centred on a point, `height` pixels high.
void caption(SDL_Renderer* r, TextRenderer& text, const std::string& words, SDL_Point centre, int height,
             SDL_Color colour) {
  const TextRenderer::Line* line = text.render(words, height, 0);
  if (!line) return;
  SDL_Rect at{centre.x - line->size.x / 2, centre.y - line->size.y / 2, line->size.x, line->size.y};
  SDL_SetTextureColorMod(line->texture, colour.r, colour.g, colour.b);
  SDL_SetTextureAlphaMod(line->texture, colour.a);
  SDL_RenderCopy(r, line->texture, nullptr, &at);
  // Colour and alpha mods stay on a texture, so they go back to neutral before anything draws this
  // one again.
  SDL_SetTextureColorMod(line->texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(line->texture, 255);
}
}  // namespace

void AdOverlayDrawer::draw(platform::Engine& engine, SDL_Renderer* renderer, SpriteTextures& sprites,
                           TextRenderer& text, SDL_Point output) {
  auto* networks = engine.system<platform::AdNetworks>();
  if (!networks || !networks->overlay().visible()) return;
  const platform::AdOverlay& ad = networks->overlay();
  const int w = output.x, h = output.y;
  const int unit = std::min(w, h);

  // The whole screen belongs to the ad: the game behind it is hidden.
  fill(renderer, {0, 0, w, h}, {42, 30, 48, 255});
  // At 1000 by 800 the card is 800 by 600 at (100, 100), with equal margins on opposite sides.
  SDL_Rect card{w / 10, h / 8, w - w / 5, h - h / 4};
  fill(renderer, card, {255, 243, 217, 255});
  // At least one pixel high, since unit / 8 is 0 on an output under 8 pixels.
  SDL_Rect band{card.x, card.y, card.w, std::max(1, unit / 8)};
  fill(renderer, band, {255, 213, 77, 255});
  caption(renderer, text, platform::AdOverlay::kLabel, {band.x + band.w / 2, band.y + band.h / 2}, band.h * 3 / 4,
          {59, 42, 58, 255});
  caption(renderer, text, "Test ad", {w / 2, card.y + card.h / 2}, unit / 6, {91, 59, 85, 255});
  std::string network = std::string("from the ") + platform::adNetworkName(ad.network()) + " network";
  if (!ad.location().empty()) network += " (" + ad.location() + ")";
  caption(renderer, text, network, {w / 2, card.y + card.h * 3 / 4}, unit / 16, {91, 59, 85, 255});

  if (!ad.closeButtonShown()) return;
  platform::ScreenRect r = ad.closeButton();
  // The rectangle comes as fractions of the screen: x 0.9 on a width of 1000 starts at pixel 900.
  SDL_Rect button{static_cast<int>(std::lround(r.x * w)), static_cast<int>(std::lround(r.y * h)),
                  static_cast<int>(std::lround(r.width * w)), static_cast<int>(std::lround(r.height * h))};
  // The button is a square on the screen's short side, centred in its rectangle.
  int side = std::min(button.w, button.h);
  // A 120 by 80 button gives an 80 pixel square, moved 20 to the right.
  SDL_Rect square{button.x + (button.w - side) / 2, button.y + (button.h - side) / 2, side, side};
  const platform::Sprite* close = nullptr;
  if (auto* library = engine.system<platform::SpriteLibrary>()) close = library->find("ui/close");
  // Without the library, the sprite or its picture, a red square with an X stands in, so the
  // player still sees where to close.
  if (const SpritePicture* picture = close ? sprites.picture(*close) : nullptr) {
    SDL_RenderCopy(renderer, picture->texture, &picture->rect, &square);
  } else {
    fill(renderer, square, {255, 97, 97, 255});
    caption(renderer, text, "X", {square.x + side / 2, square.y + side / 2}, side * 3 / 4, {255, 255, 255, 255});
  }
}

}  // namespace app
