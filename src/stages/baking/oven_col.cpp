/*
 * Takes the tagged mould into the oven: its touch starts a timed sequence that slides it in, shuts
 * the door and hands play on to the timer knob.
 */
#include "stages/baking/oven_col.h"

#include "input/button/pivra_button.h"
#include "platform/animation/animation_player.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"
#include "stages/baking/baking_names.h"

using namespace platform;
namespace names = baking::names;

void ovenCol::triggerEnter(Collider& other) {
  if (other.tag() != names::kMouldTag) return;
  startSequence(slideIn(&other.object()));
}

Sequence ovenCol::slideIn(ObjectRef ref) {
  SceneObject& mould = *ref;
  // In the oven it is the oven's: no more dragging, and no second entry.
  mould.getComponent<BoxCollider>().setEnabled(false);
  tween::move(mould, {1.05f, -0.49f, 0}, 0.5f).ease(Ease::Linear);
  tween::rotate(object().child(0), {0, 0, 0}, 1).ease(Ease::OutQuad).delay(1);
  // Counted from the start, the slide ends at 0.5 s and the door turns from 1 s to 2 s, so the
  // knob wakes at 1.3 s while the door is still closing.
  co_await wait(1.3);

  Engine& e = engine();
  e.require(names::kKnobHand).getComponent<AnimationPlayer>().setEnabled(true);
  e.require(names::kDial).getComponent<PivraButton>().setEnabled(true);
  ref->setParent(&object(), true);
}
