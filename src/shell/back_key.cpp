/*
 * Decides whether a back key release is free for a menu to act on, by ruling out the overlays in
 * turn.
 */
#include "shell/back_key.h"

#include "platform/engine.h"
#include "platform/media/ad_networks.h"
#include "platform/physics/input.h"
#include "shell/grown_up_gate.h"
#include "shell/photo_wall.h"

bool backKeyReleasedPastOverlays(platform::Engine& engine) {
  platform::Input* input = platform::Input::find(engine);
  if (!input || !input->backKeyReleased()) return false;
  if (auto* ads = engine.system<platform::AdNetworks>(); ads && ads->overlay().visible()) return false;
  // Also held on the frame the key closed the gate, so one release does one thing.
  return !GrownUpGate::holdsBackKey(engine);
}

bool menuBackKeyReleased(platform::Engine& engine) {
  return backKeyReleasedPastOverlays(engine) && !PhotoWall::holdsBackKey(engine);
}
