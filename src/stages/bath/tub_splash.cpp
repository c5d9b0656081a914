/*
 * Answers a press on the tub with a burst at the finger's x but at the height rimY.
 */
#include "stages/bath/tub_splash.h"

#include "platform/engine.h"
#include "platform/physics/camera.h"
#include "stages/kit/friend_call.h"
#include "stages/kit/touch_burst.h"

using namespace platform;

void TubSplash::pointerDown() {
  const Vec3 finger = Camera::pointerWorld(engine());
  kit::burstAt(object(), *splash, {finger.x, rimY, 0}, kit::reaction::kGiggle);
}
