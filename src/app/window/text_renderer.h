#pragma once
// Short texts (the shell's few words) as textures: white, so a tint colours
// them, one texture per text and pixel height, kept while they are drawn.

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

namespace platform {
class Log;
}

namespace app {

class TextRenderer {
 public:
  struct Line {
    SDL_Texture* texture = nullptr;
    SDL_Point size{0, 0};  // pixels; size.y is the line height asked for, or a little more
    long long lastUsed = 0;
  };

  // Finds and opens the game's font; without one, says so once and draws no text.
  TextRenderer(SDL_Renderer* renderer, platform::Log& log);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  bool hasFont() const { return font_ != nullptr; }
  // A text (several lines at '\n') drawn with lines `lineHeight` pixels high,
  // aligned left, centred or right (-1, 0, 1) within its block; nullptr for an
  // empty text or when there is no font.
  const Line* render(const std::string& text, int lineHeight, int alignment);
  // Drops what was not drawn for a while; called once a frame.
  void endFrame();
  // Drops every text texture; each is made again when next drawn.
  void dropAll();
  std::size_t size() const { return lines_.size(); }

 private:
  using Key = std::pair<std::string, int>;  // text, line height * 3 + alignment

  SDL_Renderer* renderer_;
  platform::Log& log_;
  TTF_Font* font_ = nullptr;
  int fontPoints_ = 0;
  float pointsPerLinePixel_ = 1;  // the font's point size for one pixel of line height
  std::map<Key, Line> lines_;
  Key scratch_;
  long long frame_ = 0;
};

}  // namespace app
