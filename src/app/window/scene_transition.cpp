#include "app/window/scene_transition.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "app/window/render_targets.h"
#include "app/window/scene_drawer.h"

namespace app {

namespace {

constexpr SDL_Color kCurtain{255, 143, 189, 255};  // candy pink
constexpr double kPi = 3.14159265358979323846;
// The hole's edge: a circle of this many straight pieces, and the part of its
// radius over which it fades from clear to curtain.
constexpr int kRingSegments = 160;
constexpr double kSoftRim = 0.015;

double easeInOut(double t) { return t * t * (3 - 2 * t); }

}  // namespace

SceneTransition::SceneTransition(SDL_Renderer* renderer, platform::Engine& engine)
    : renderer_(renderer), engine_(engine), seenLoads_(engine.scenesLoaded()) {
  engine_.setSceneChangeHook([this] { keepLastFrame(); });
}

SceneTransition::~SceneTransition() {
  engine_.setSceneChangeHook(nullptr);
  freeFrame();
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
  destroyTarget(renderer_, lastFrame_);
  lastFrame_ = nullptr;
  haveLastFrame_ = false;
}

void SceneTransition::keepLastFrame() {
  // While the curtain closes, the picture it closes over is already kept.
  if (!drawer_ || framesFailed_ || (phase_ == Phase::Closing && haveLastFrame_)) return;
  SDL_Point size{0, 0};
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  // The old scene is drawn once more onto the screen, as any frame (the
  // curtain's first frame covers it before it is shown), and copied from
  // there. Its mask layers are free by then, so one of them takes the copy
  // and the picture is never made beside them: three screens' worth at once.
  drawer_->setScreen(nullptr);
  drawer_->draw();
  SDL_SetRenderTarget(renderer_, nullptr);
  if (SDL_Texture* layer = drawer_->takeLayer()) {
    int w = 0, h = 0;
    SDL_QueryTexture(layer, nullptr, nullptr, &w, &h);
    if (!lastFrame_ && w == size.x && h == size.y) {
      lastFrame_ = layer;
      size_ = size;
    } else {
      destroyTarget(renderer_, layer);
    }
  }
  drawer_->dropSceneExtras();  // nothing draws the old scene again: the curtain needs only its frame
  if (!ensureFrame(size)) return;
  if (!copyScreen(size)) {
    // A renderer that cannot read its screen back: the old scene is drawn into the picture instead.
    drawer_->setScreen(lastFrame_);
    drawer_->draw();
    drawer_->setScreen(nullptr);
    drawer_->dropSceneExtras();
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  haveLastFrame_ = true;
}

bool SceneTransition::copyScreen(SDL_Point size) {
  // A band of rows at a time: no second copy of the screen is held on the way.
  constexpr int kBandRows = 64;
  std::vector<std::uint32_t> band(std::size_t(size.x) * kBandRows);
  bool copied = true;
  for (int y = 0; y < size.y && copied; y += kBandRows) {
    const SDL_Rect rows{0, y, size.x, std::min(kBandRows, size.y - y)};
    copied = SDL_RenderReadPixels(renderer_, &rows, SDL_PIXELFORMAT_ARGB8888, band.data(), size.x * 4) == 0 &&
             SDL_UpdateTexture(lastFrame_, &rows, band.data(), size.x * 4) == 0;
  }
  return copied;
}

void SceneTransition::drawRing(SDL_FPoint centre, double inner, double outer, Uint8 innerAlpha, SDL_BlendMode mode) {
  ringVertices_.clear();
  ringIndices_.clear();
  for (int i = 0; i <= kRingSegments; ++i) {
    const double a = 2 * kPi * i / kRingSegments;
    const float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
    for (const auto& [radius, alpha] : {std::pair{inner, innerAlpha}, std::pair{outer, Uint8{255}}})
      ringVertices_.push_back({{centre.x + c * float(radius), centre.y + s * float(radius)},
                               {kCurtain.r, kCurtain.g, kCurtain.b, alpha},
                               {0, 0}});
    if (i == kRingSegments) break;
    const int k = 2 * i;
    ringIndices_.insert(ringIndices_.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
  }
  SDL_SetRenderDrawBlendMode(renderer_, mode);
  SDL_RenderGeometry(renderer_, nullptr, ringVertices_.data(), int(ringVertices_.size()), ringIndices_.data(),
                     int(ringIndices_.size()));
}

// closedness 0: the whole screen shows; 1: the curtain covers it all.
void SceneTransition::drawCurtain(SDL_Point size, double closedness) {
  const double halfDiagonal = std::hypot(size.x, size.y) / 2;
  const double r = halfDiagonal * 1.04 * (1 - closedness);  // the hole's
  SDL_SetRenderDrawColor(renderer_, kCurtain.r, kCurtain.g, kCurtain.b, 255);
  if (r < 0.5) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_Rect all{0, 0, size.x, size.y};
    SDL_RenderFillRect(renderer_, &all);
  } else {
    // Plain curtain from the hole's rim out past the screen's corners (the
    // ring's straight edges stay outside its circle), and within the rim a
    // thin ring from clear to curtain, for a soft edge at any screen size.
    const SDL_FPoint centre{float(size.x) / 2, float(size.y) / 2};
    const double outer = std::max(r, halfDiagonal) / std::cos(kPi / kRingSegments) + 2;
    drawRing(centre, r, outer, 255, SDL_BLENDMODE_NONE);
    drawRing(centre, r * (1 - kSoftRim), r, 0, SDL_BLENDMODE_BLEND);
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

  // While the curtain closes, the old frame covers the whole screen: the new
  // scene is first drawn once the curtain is shut and the old frame gone, so
  // its art is made then (a pause nobody sees behind plain curtain) and never
  // takes memory beside the old frame.
  if (phase_ != Phase::Closing) {
    drawer.setScreen(nullptr);
    drawer.draw();
  }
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
