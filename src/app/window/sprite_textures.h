#pragma once
// The sprites' pictures as textures: each SVG is rasterised when it is first
// drawn, at the window's pixels per world unit, and kept until the window's
// pixel density changes. One texture per sprite and size.

#include <SDL.h>

#include <unordered_map>
#include <vector>

namespace platform {
class Engine;
struct Sprite;
}  // namespace platform

namespace app {

class RasterBatch;

class SpriteTextures {
 public:
  SpriteTextures(SDL_Renderer* renderer, platform::Engine& engine);
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  // Screen pixels per world unit. A change drops every texture; each is made
  // again at the new size when it is next drawn.
  void setPixelsPerUnit(float pixelsPerUnit);
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  int maxTextureSize() const { return maxTextureSize_; }

  // The picture of a sprite; nullptr when its file cannot be read or drawn
  // (one error line per sprite).
  SDL_Texture* texture(const platform::Sprite& sprite);
  // Whether the sprite was rasterised (or found broken) at the current size.
  bool has(const platform::Sprite& sprite) const { return textures_.count(&sprite) != 0; }
  // Rasterises these sprites at once, on several threads, so a new scene's
  // first frame does not wait on one picture after another.
  void prepare(const std::vector<const platform::Sprite*>& sprites);
  // Takes the pictures of a batch made at the current density (others are dropped).
  void adopt(RasterBatch& batch);

  // The pixel size a sprite is rasterised at for the current density.
  SDL_Point pixelSize(const platform::Sprite& sprite) const;
  std::size_t size() const { return textures_.size(); }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    SDL_Point size{0, 0};
  };
  void clear();

  SDL_Renderer* renderer_;
  platform::Engine& engine_;
  float pixelsPerUnit_ = 100;
  int maxTextureSize_ = 4096;
  std::unordered_map<const platform::Sprite*, Entry> textures_;
  std::vector<const platform::Sprite*> one_;
};

}  // namespace app
