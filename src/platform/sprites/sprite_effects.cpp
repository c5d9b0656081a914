/*
 * Adds up frame time while an effect updates and turns it into a glint position or a wobble scale
 * only when asked, so reading either changes nothing.
 */
#include "platform/sprites/sprite_effects.h"

#include <cmath>

#include "platform/engine.h"

namespace platform {

void ShineEffect::update() { elapsed_ += engine().clock().deltaTime; }

std::optional<float> ShineEffect::glint() const {
  if (!(duration > 0)) return std::nullopt;
  // A period shorter than a glint runs the glints back to back.
  double cycle = period > duration ? period : duration;
  // With period 3 and duration 0.6, 3.3 elapsed seconds leave t = 0.3, a glint halfway across.
  double t = std::fmod(elapsed_, cycle);
  if (t >= duration) return std::nullopt;
  return static_cast<float>(t / duration);
}

void JellyEffect::update() { elapsed_ += engine().clock().deltaTime; }

Vec2 JellyEffect::scale() const {
  double t = elapsed_;
  double s = amplitude * std::exp(-damping * t) * std::sin(2 * kPi * frequency * t);
  return {static_cast<float>(1 + s), static_cast<float>(1 - s)};
}

}  // namespace platform
