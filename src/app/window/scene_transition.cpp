#include "app/window/scene_transition.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/window/scene_drawer.h"

namespace app {

namespace {

constexpr SDL_Color kCurtain{255, 143, 189, 255};  // candy pink
constexpr int kIrisSize = 512;

double easeInOut(double t) { return t * t * (3 - 2 * t); }

}  // namespace

SceneTransition::SceneTransition(SDL_Renderer* renderer, platform::Engine& engine)
    : renderer_(renderer), engine_(engine), seenLoads_(engine.scenesLoaded()) {
  engine_.setSceneChangeHook([this] { keepLastFrame(); });
}

SceneTransition::~SceneTransition() {
  engine_.setSceneChangeHook(nullptr);
  freeFrame();
  if (iris_) SDL_DestroyTexture(iris_);
}

void SceneTransition::forgetFrames() { haveLastFrame_ = false; }

bool SceneTransition::ensureFrame(SDL_Point size) {
  if (framesFailed_) return false;
  if (lastFrame_ && size.x == size_.x && size.y == size_.y) return true;
  freeFrame();
  lastFrame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
  if (!lastFrame_) {
    engine_.log().info(std::string("scene changes without a curtain: ") + SDL_GetError());
    framesFailed_ = true;
    return false;
  }
  size_ = size;
  return true;
}

void SceneTransition::freeFrame() {
  if (lastFrame_) SDL_DestroyTexture(lastFrame_);
  lastFrame_ = nullptr;
  haveLastFrame_ = false;
}

void SceneTransition::keepLastFrame() {
  // While the curtain closes, the picture it closes over is already kept.
  if (!drawer_ || (phase_ == Phase::Closing && haveLastFrame_)) return;
  SDL_Point size{0, 0};
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  if (!ensureFrame(size)) return;
  drawer_->setScreen(lastFrame_);
  drawer_->draw();
  drawer_->setScreen(nullptr);
  SDL_SetRenderTarget(renderer_, nullptr);
  haveLastFrame_ = true;
}

// A disc-shaped hole with a soft rim in a square of curtain.
SDL_Texture* SceneTransition::iris() {
  if (iris_) return iris_;
  std::vector<Uint32> pixels(kIrisSize * kIrisSize);
  const double half = kIrisSize / 2.0;
  for (int y = 0; y < kIrisSize; ++y)
    for (int x = 0; x < kIrisSize; ++x) {
      const double d = std::hypot(x + 0.5 - half, y + 0.5 - half) / half;  // 1 at the rim
      const double a = std::clamp((d - 0.985) / 0.015, 0.0, 1.0);
      pixels[static_cast<std::size_t>(y * kIrisSize + x)] =
          (static_cast<Uint32>(a * 255 + 0.5) << 24) | (Uint32{kCurtain.r} << 16) | (Uint32{kCurtain.g} << 8) |
          kCurtain.b;
    }
  iris_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kIrisSize, kIrisSize);
  if (!iris_) return nullptr;
  SDL_UpdateTexture(iris_, nullptr, pixels.data(), kIrisSize * 4);
  SDL_SetTextureBlendMode(iris_, SDL_BLENDMODE_BLEND);
  return iris_;
}

// closedness 0: the whole screen shows; 1: the curtain covers it all.
void SceneTransition::drawCurtain(SDL_Point size, double closedness) {
  const double reach = std::hypot(size.x, size.y) / 2 * 1.04;
  const int r = static_cast<int>(std::lround(reach * (1 - closedness)));
  const int cx = size.x / 2, cy = size.y / 2;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, kCurtain.r, kCurtain.g, kCurtain.b, 255);
  // Around the disc: four bands of plain curtain.
  const SDL_Rect disc{cx - r, cy - r, 2 * r, 2 * r};
  const SDL_Rect bands[4] = {{0, 0, size.x, std::max(0, disc.y)},
                             {0, disc.y + disc.h, size.x, std::max(0, size.y - disc.y - disc.h)},
                             {0, disc.y, std::max(0, disc.x), disc.h},
                             {disc.x + disc.w, disc.y, std::max(0, size.x - disc.x - disc.w), disc.h}};
  for (const SDL_Rect& b : bands)
    if (b.w > 0 && b.h > 0) SDL_RenderFillRect(renderer_, &b);
  if (r > 0) {
    if (SDL_Texture* hole = iris()) SDL_RenderCopy(renderer_, hole, nullptr, &disc);
  } else {
    SDL_Rect all{0, 0, size.x, size.y};
    SDL_RenderFillRect(renderer_, &all);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SceneTransition::draw(SceneDrawer& drawer) {
  drawer_ = &drawer;
  const double now = engine_.clock().realTime;
  const bool loaded = engine_.scenesLoaded() != seenLoads_;
  seenLoads_ = engine_.scenesLoaded();

  SDL_Point size{0, 0};
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  if (loaded) {
    // With the old frame kept, the curtain closes over it; else it only opens.
    const bool framed = haveLastFrame_ && size.x == size_.x && size.y == size_.y;
    phase_ = framed ? Phase::Closing : Phase::Opening;
    phaseStart_ = now;
  }
  if (phase_ == Phase::Closing && now - phaseStart_ >= kCloseSeconds) {
    phase_ = Phase::Opening;
    phaseStart_ += kCloseSeconds;
    freeFrame();
  }
  if (phase_ == Phase::Opening && now - phaseStart_ >= kOpenSeconds) phase_ = Phase::None;

  // The new scene is drawn even under the old frame, so its pictures are ready.
  drawer.setScreen(nullptr);
  drawer.draw();
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (phase_ == Phase::Closing && haveLastFrame_) {
    SDL_SetTextureBlendMode(lastFrame_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, lastFrame_, nullptr, nullptr);
    drawCurtain(size, easeInOut((now - phaseStart_) / kCloseSeconds));
  } else if (phase_ == Phase::Closing) {
    drawCurtain(size, 1);  // the kept frame's pixels were lost: the curtain stays shut until it opens
  }
  if (phase_ == Phase::Opening) drawCurtain(size, 1 - easeInOut((now - phaseStart_) / kOpenSeconds));
}

}  // namespace app
