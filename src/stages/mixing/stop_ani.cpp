/*
 * Moves the stage on when an animation ends: the cracked egg hands the turn to the butter, and the
 * finished batter brings in "Next". These steps find their objects by name through the engine,
 * while the counted removal relies on the component's own counter.
 */
#include "stages/mixing/stop_ani.h"

#include "feedback/zentiko.h"
#include "platform/animation/animation_player.h"
#include "platform/engine.h"
#include "platform/media/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/sprites/sprite_effects.h"
#include "platform/tween/tween.h"
#include "stages/kit/friend_call.h"
#include "stages/kit/stage_kit.h"
#include "stages/mixing/mixing_names.h"

using namespace platform;
using zentiko_namespace::zentiko;
namespace names = mixing::names;

void StopAni::StopEgg() {
  // Taken first, because the steps after the egg's destruction still need the engine.
  Engine& e = engine();
  zentiko::hit(object());
  kit::playSuccessSound(e);
  kit::tellFriend(e, kit::reaction::kCheer);
  e.destroy(object());
  tween::scale(e.require(names::kEggLayer), {1, 1, 0}, 0.5f).ease(Ease::InOutBack);
  SceneObject& butter = e.require(names::kButterPlate);
  butter.getComponent<ShineEffect>().setEnabled(true);
  // The enabled collider makes the butter takeable, as the shine suggests.
  butter.getComponent<BoxCollider>().setEnabled(true);
}

void StopAni::StopMixing() {
  Engine& e = engine();
  e.destroy(e.require(names::kSpoon));
  e.require(names::kStirSound).getComponent<AudioSource>().stop();
  kit::playSuccessSound(e);
  kit::tellFriend(e, kit::reaction::kLick);  // the batter is ready
  zentiko::particles_1();
  SceneObject& mix = e.require(names::kBatter);
  mix.getComponent<AnimationPlayer>().setEnabled(false);
  mix.getComponent<JellyEffect>().setEnabled(false);
  SceneObject& bowl = e.require(names::kBowl);
  tween::moveX(bowl, 0, 1).ease(Ease::InOutBack);
  tween::punchScale(bowl, {0.4f, 0.4f, 0}, 1, 1, 1).ease(Ease::InOutBack);
  kit::slideInNext(e, -3.9f);
}

void StopAni::Stop1Ani() {
  A += 1;
  // The first call leaves A at 1 and the object in place; the second makes it 2 and destroys it.
  if (A == 2) engine().destroy(object());
}
