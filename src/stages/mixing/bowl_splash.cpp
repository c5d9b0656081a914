/*
 * Answers a press on the bowl with up to two bursts, reading from MixingCol what is in it and what
 * pours.
 */
#include "stages/mixing/bowl_splash.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/physics/camera.h"
#include "platform/sprites/sprite_renderer.h"
#include "stages/kit/friend_call.h"
#include "stages/kit/touch_burst.h"
#include "stages/mixing/mixing_col.h"

using namespace platform;

void BowlSplash::pointerDown() {
  const MixingCol& bowl = object().getComponent<MixingCol>();
  if (!bowl.holdsSomething()) return;
  // No reaction here, as the splash below already gives the friend one.
  if (SceneObject* stream = bowl.pouring()) kit::burstAt(object(), *sparkle, stream->position(), {});
  const Vec3 top = object().position() + surface;
  // With the bowl at x 0 and `halfWidth` 1, a press at 2.5 splashes at 1.
  const float x = std::clamp(Camera::pointerWorld(engine()).x, top.x - halfWidth, top.x + halfWidth);
  const auto* stirred = batter ? batter->findComponent<SpriteRenderer>() : nullptr;
  const bool batterIn = stirred && stirred->color.a > 0.5f;
  kit::burstAt(object(), *splash, {x, top.y, 0}, batterIn ? kit::reaction::kLick : kit::reaction::kGiggle);
}
