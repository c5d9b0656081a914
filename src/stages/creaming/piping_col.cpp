/*
 * Trigger contacts with objects of other tags are ignored; a "Tag2" object needs both a box
 * collider and a mask.
 */
#include "stages/creaming/piping_col.h"

#include "platform/physics/collider.h"
#include "platform/sprites/sprite_renderer.h"

using namespace platform;

void pipingcol::triggerEnter(Collider& other) {
  SceneObject& spot = other.object();
  if (!spot.compareTag("Tag2")) return;
  spot.getComponent<BoxCollider>().setEnabled(false);
  spot.getComponent<SpriteMask>().setEnabled(false);
}
