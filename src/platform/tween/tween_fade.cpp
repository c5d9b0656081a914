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
  TweenSystem::Request request;
  request.kind = TweenSystem::Kind::Fade;
  request.target = &renderer.object();
  request.renderer = &renderer;
  request.to = {alpha, 0, 0};
  request.seconds = seconds;
  return tweenSystemOf(renderer.object()).start(request);
}

}  // namespace tween
}  // namespace platform
