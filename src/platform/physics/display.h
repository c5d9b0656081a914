#pragma once
// The screen the game is shown on: its size in pixels and pixel density.
// The window sets it when it opens or resizes; the headless runner from --size.

#include "platform/engine.h"
#include "platform/math.h"

namespace platform {

class Display : public EngineSystem {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  static Display* find(Engine& engine) { return engine.system<Display>(); }

  int width() const { return width_; }
  int height() const { return height_; }
  Vec2 size() const { return {float(width_), float(height_)}; }
  float aspect() const { return float(width_) / float(height_); }
  // Sizes below one pixel are taken as one.
  void setSize(int width, int height);

  // Pixels per logical point (1 on a plain desktop screen, 2 or 3 on phones).
  float pixelDensity() const { return pixelDensity_; }
  void setPixelDensity(float density) { pixelDensity_ = density > 0 ? density : 1.0f; }

 private:
  int width_ = kDefaultWidth;
  int height_ = kDefaultHeight;
  float pixelDensity_ = 1;
};

}  // namespace platform
