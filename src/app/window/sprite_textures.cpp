#include "app/window/sprite_textures.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <thread>

#include "app/window/sdl_context.h"
#include "platform/engine.h"
#include "platform/sprites/sprite_library.h"

namespace app {

SDL_Surface* rasteriseSvg(const std::string& svgText, SDL_Point size) {
  SDL_RWops* rw = SDL_RWFromConstMem(svgText.data(), static_cast<int>(svgText.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, size.x, size.y);  // leaves the stream open
  SDL_RWclose(rw);
  return s;
}

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, platform::Engine& engine)
    : renderer_(renderer), engine_(engine) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0)
    maxTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
}

SpriteTextures::~SpriteTextures() { clear(); }

void SpriteTextures::clear() {
  for (auto& [sprite, entry] : textures_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  textures_.clear();
}

void SpriteTextures::setPixelsPerUnit(float pixelsPerUnit) {
  if (std::abs(pixelsPerUnit - pixelsPerUnit_) < 1e-3f) return;
  pixelsPerUnit_ = pixelsPerUnit;
  clear();
}

SDL_Point SpriteTextures::pixelSize(const platform::Sprite& sprite) const {
  float scale = pixelsPerUnit_ / platform::kPixelsPerUnit;
  auto side = [&](float pixels) {
    return std::clamp(static_cast<int>(std::lround(pixels * scale)), 1, maxTextureSize_);
  };
  return {side(sprite.pixelWidth), side(sprite.pixelHeight)};
}

SDL_Texture* SpriteTextures::upload(const platform::Sprite& sprite, SDL_Surface* surface, SDL_Point size) {
  Entry& entry = textures_[&sprite];
  entry.size = size;
  if (!surface) {
    engine_.log().error("cannot draw the sprite '" + sprite.name + "': " + sdlError());
    return nullptr;
  }
  entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!entry.texture) {
    engine_.log().error("cannot upload the sprite '" + sprite.name + "': " + sdlError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
  return entry.texture;
}

SDL_Texture* SpriteTextures::texture(const platform::Sprite& sprite) {
  auto it = textures_.find(&sprite);
  if (it != textures_.end()) return it->second.texture;
  SDL_Point size = pixelSize(sprite);
  std::optional<std::string> svg = engine_.readAsset(sprite.assetPath);
  if (!svg) {
    textures_[&sprite] = Entry{nullptr, size};
    engine_.log().error("cannot read the sprite '" + sprite.name + "' from " + sprite.assetPath);
    return nullptr;
  }
  return upload(sprite, rasteriseSvg(*svg, size), size);
}

void SpriteTextures::prepare(const std::vector<const platform::Sprite*>& sprites) {
  struct Job {
    const platform::Sprite* sprite;
    std::string svg;
    SDL_Point size;
    SDL_Surface* surface = nullptr;
  };
  std::vector<Job> jobs;
  for (const platform::Sprite* s : sprites) {
    if (!s || textures_.count(s)) continue;
    bool queued = std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.sprite == s; });
    if (queued) continue;
    if (std::optional<std::string> svg = engine_.readAsset(s->assetPath))
      jobs.push_back({s, std::move(*svg), pixelSize(*s)});
  }
  if (jobs.empty()) return;

  // Big pictures first, so the workers finish close together.
  std::sort(jobs.begin(), jobs.end(),
            [](const Job& a, const Job& b) { return a.size.x * a.size.y > b.size.x * b.size.y; });
  std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
  workers = std::min(workers, jobs.size());
  std::atomic<std::size_t> next{0};
  auto work = [&jobs, &next] {
    for (std::size_t i; (i = next++) < jobs.size();) jobs[i].surface = rasteriseSvg(jobs[i].svg, jobs[i].size);
  };
  std::vector<std::thread> threads;
  for (std::size_t w = 1; w < workers; ++w) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();
  // Textures belong to the renderer's thread: upload here.
  for (Job& j : jobs) upload(*j.sprite, j.surface, j.size);
}

}  // namespace app
