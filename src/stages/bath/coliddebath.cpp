/*
 * Washes the pup's hair in two contacts with the foam. The shampoo's pour entering it grows the
 * foam, sends the bottle off and hands out the shower; the shower staying in it then wears down
 * the foam and the hair mud until rinsed() clears up and wakes the second icon. The alpha of the
 * foam's sprite is the progress, so no counter is kept.
 */
#include "stages/bath/coliddebath.h"

#include "feedback/zentiko.h"
#include "input/button/pivra_button.h"
#include "input/drag/drag.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/particle_system.h"
#include "platform/engine.h"
#include "platform/media/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "stages/bath/bath_names.h"
#include "stages/bath/bath_places.h"
#include "stages/kit/friend_call.h"
#include "stages/kit/stage_kit.h"

using namespace platform;
using zentiko_namespace::zentiko;
namespace names = bath::names;

namespace {

// From an alpha of 1 the foam takes about a hundred steps of contact.
constexpr float kRinsePerStep = 0.01f;  // foam alpha washed off per physics step

Color white(float alpha) { return {1, 1, 1, alpha}; }

}  // namespace

void coliddebath::triggerEnter(Collider& other) { startSequence(shampooed(other)); }

// Started for whatever enters, so the tag is checked first. For the pour the times run: foam
// growing from 0 s, praise and the shower at 0.5 s, the bottle leaving from 1 s to 2 s.
Sequence coliddebath::shampooed(Collider& pour) {
  Engine& e = engine();
  e.log().info(pour.tag());
  if (pour.tag() != names::kPourTag) co_return;

  tween::scale(object(), {1, 1, 0}, 1).ease(Ease::InOutBack);
  SceneObject& bottle = e.require(names::kShampoo);
  e.destroy(bottle.getComponent<Drag>());
  e.destroy(bottle.getComponent<BoxCollider>());
  SceneObject& stream = pour.object();
  // With its box off the pour can't enter the foam again and start a second run.
  stream.getComponent<BoxCollider>().setEnabled(false);
  // Fetched before the stream changes parent, after which child(0) would no longer find it.
  SceneObject& bottleStream = bottle.child(0);
  bottleStream.getComponent<ParticleSystem>().stop();
  bottleStream.getComponent<AudioSource>().stop();
  // The stream stays where it poured while the bottle leaves.
  bottleStream.setParent(&e.require(names::kLeftPour), true);
  tween::moveX(bottle, bath::kOffStageLeftX, 1).delay(1);
  // Upright again on its way: tilted it would still show at the edge of the widest screens.
  tween::rotate(bottle, {0, 0, 0}, 0.5f).delay(1);

  const ObjectRef poured(stream);
  co_await wait(0.5);
  zentiko::hit(*poured);
  kit::playSuccessSound(e);
  kit::tellFriend(e, kit::reaction::kGiggle);
  SceneObject& shower = e.require(names::kShower);
  shower.getComponent<Drag>().handOut(kit::slideIn(shower, names::kShowerInX), bath::kShowerRest);
}

void coliddebath::triggerStay(Collider& other) {
  if (other.tag() != names::kShowerFoamTag) return;
  engine().log().info("Inside");
  SpriteRenderer& foam = object().getComponent<SpriteRenderer>();
  // The alpha is tested before it is lowered: the step that brings it to zero still returns, and
  // the next one calls rinsed().
  const float a = foam.color.a;
  if (a > 0) {
    foam.color = white(a - kRinsePerStep);
    SpriteRenderer& mud = engine().require(names::kHairMud).getComponent<SpriteRenderer>();
    mud.color = white(mud.color.a - kRinsePerStep);
    return;
  }
  rinsed();
}

void coliddebath::rinsed() {
  Engine& e = engine();
  zentiko::hit(object());
  kit::playSuccessSound(e);
  kit::tellFriend(e, kit::reaction::kCheer);
  SceneObject& shower = e.require(names::kShower);
  // bubleCollide::lathered switches the box on again and adds a new Drag when the shower returns.
  shower.getComponent<BoxCollider>().setEnabled(false);
  e.destroy(shower.getComponent<Drag>());
  tween::moveX(shower, bath::kOffStageLeftX, 1).ease(Ease::InOutBack);
  // Let go wherever the child held it: it comes back for the bubbles at its own height.
  tween::moveY(shower, names::kShowerRestY, 1);
  SceneObject& spray = shower.child(0);
  spray.getComponent<ParticleSystem>().stop();
  spray.getComponent<AudioSource>().stop();
  SceneObject& icon = kit::requireNumbered(e, names::kIcon, 2);
  icon.getComponent<PivraButton>().setEnabled(true);
  icon.getComponent<AnimationPlayer>().setEnabled(true);
  // A fade of no length: whatever alpha the steps left, the mud ends at 0.
  tween::fade(e.require(names::kHairMud).getComponent<SpriteRenderer>(), 0, 0);
  e.destroy(object());
}
