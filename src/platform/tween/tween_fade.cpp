// Fades: the one tween whose target is a component, not a transform.

#include "platform/sprites/sprite_renderer.h"
#include "platform/tween/tween_system.h"

namespace platform {

namespace detail {
float spriteAlpha(Component& renderer) { return static_cast<SpriteRenderer&>(renderer).color.a; }
void setSpriteAlpha(Component& renderer, float alpha) { static_cast<SpriteRenderer&>(renderer).color.a = alpha; }
}  // namespace detail

namespace tween {

TweenHandle fade(SpriteRenderer& renderer, float alpha, float seconds) {
  TweenSystem::Spec spec;
  spec.kind = TweenSystem::Kind::Fade;
  spec.target = &renderer.object();
  spec.renderer = &renderer;
  spec.to = {alpha, 0, 0};
  spec.seconds = seconds;
  return tweenSystemOf(renderer.object()).start(spec);
}

}  // namespace tween
}  // namespace platform
