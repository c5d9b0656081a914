/*
 * Draws a text on first request and answers later requests for it from a map of textures. The
 * constructor opens one font and measures it, and render sizes that font to the line height asked
 * for. Each request stamps the entry with the current frame, and endFrame advances that frame and
 * removes stale entries. A returned Line stays valid until endFrame or dropAll erases it.
 */
#include "app/window/text_renderer.h"

#include <algorithm>
#include <cmath>

#include "app/window/font_finder.h"
#include "app/window/sdl_context.h"
#include "platform/log.h"

namespace app {

namespace {
constexpr int kProbePoints = 100;
constexpr int kMaxLineHeight = 512;
constexpr long long kKeepFrames = 120;  // two seconds at 60 frames per second
}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, platform::Log& log) : renderer_(renderer), log_(log) {
  FontSearch search = findGameFont();
  if (search.path.empty()) {
    log_.error(missingFontMessage(search));
    return;
  }
  font_ = TTF_OpenFont(search.path.c_str(), kProbePoints);
  if (!font_) {
    log_.error("cannot open the font " + search.path + ": " + sdlError() + "; text labels are not drawn");
    return;
  }
  fontPoints_ = kProbePoints;
  // Measured once at the probe size: if 100 points give a height of 125 pixels, the ratio is 0.8,
  // and a 40-pixel line later asks for 32 points.
  pointsPerLinePixel_ = static_cast<float>(kProbePoints) / static_cast<float>(std::max(1, TTF_FontHeight(font_)));
}

TextRenderer::~TextRenderer() {
  dropAll();
  if (font_) TTF_CloseFont(font_);
}

const TextRenderer::Line* TextRenderer::render(const std::string& text, int lineHeight, int alignment) {
  if (!font_ || text.empty() || lineHeight < 1) return nullptr;
  lineHeight = std::min(lineHeight, kMaxLineHeight);
  scratch_.first.assign(text);
  // Height and alignment share one int without clashing: height 20 gives 60, 61 or 62, and height
  // 21 starts at 63.
  scratch_.second = lineHeight * 3 + (alignment + 1);
  auto it = lines_.find(scratch_);
  if (it != lines_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
  }

  // Stored before drawing, so a failed text keeps a null texture and is neither retried nor logged
  // again while the entry lives.
  Line& line = lines_[scratch_];
  line.lastUsed = frame_;
  int points = std::max(1, static_cast<int>(std::lround(lineHeight * pointsPerLinePixel_)));
  if (points != fontPoints_ && TTF_SetFontSize(font_, points) == 0) fontPoints_ = points;
  TTF_SetFontWrappedAlign(font_, alignment < 0   ? TTF_WRAPPED_ALIGN_LEFT
                                 : alignment > 0 ? TTF_WRAPPED_ALIGN_RIGHT
                                                 : TTF_WRAPPED_ALIGN_CENTER);
  // A wrap length of 0 breaks lines only at '\n'.
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font_, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!surface) {
    log_.error("cannot draw the text '" + text + "': " + sdlError());
    return nullptr;
  }
  line.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  line.size = {surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (!line.texture) return nullptr;
  SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(line.texture, SDL_ScaleModeLinear);
  return &line;
}

void TextRenderer::dropAll() {
  for (auto& [key, line] : lines_)
    if (line.texture) SDL_DestroyTexture(line.texture);
  lines_.clear();
}

void TextRenderer::endFrame() {
  ++frame_;
  for (auto it = lines_.begin(); it != lines_.end();) {
    // An entry last used in frame 0 goes when frame_ reaches 121.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = lines_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace app
