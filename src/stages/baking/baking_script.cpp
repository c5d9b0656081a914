/*
 * Runs the baking stage as a chain of presses and tweens. The oven's first press opens the door
 * and frees the mould; ovenCol then takes the mould in and wakes the knob, whose press starts the
 * timer. When the timer has run back, the oven's button is enabled again, now leading to the
 * second press, which brings the cake out and slides Next in. The order is kept by switching
 * buttons and colliders on and off, not by a state variable.
 */
#include "stages/baking/baking_script.h"

#include "feedback/zentiko.h"
#include "input/button/pivra_button.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/particle_system.h"
#include "platform/engine.h"
#include "platform/media/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "stages/baking/baking_names.h"
#include "stages/baking/oven_window.h"
#include "stages/kit/friend_call.h"
#include "stages/kit/stage_kit.h"

using namespace platform;
using zentiko_namespace::zentiko;
namespace names = baking::names;

namespace {

constexpr Vec3 kDoorSwing{0, 119.86f, 0};  // about the door's own upright axis
constexpr float kTimerForward = -127.52f;
constexpr float kWindSeconds = 3;  // the knob turning forward
constexpr float kTimerSeconds = 6;

void showHand(Engine& e, bool shown) { e.require(names::kHand).getComponent<SpriteRenderer>().setEnabled(shown); }

// The turn is relative, so the door has to be shut when this runs; ovenCol's slideIn turns it back
// to zero between the two calls.
void openDoor(Engine& e) {
  tween::rotateBy(e.require(names::kDoor), kDoorSwing, 1, RotateSpace::Local).ease(Ease::OutQuad);
}

}  // namespace

void BakingScript::start() { startSequence(opening()); }

Sequence BakingScript::opening() {
  Engine& e = engine();
  for (const char* name : {names::kMould, names::kOven}) kit::setOutFromTheEdge(e, e.require(name));
  tween::jump(e.require(names::kMould), names::kMouldOnTable, 1, 1, 0.5f).ease(Ease::Linear);
  tween::jump(e.require(names::kOven), names::kOvenInPlace, 1, 1, 0.5f).ease(Ease::Linear).delay(0.5f);
  // This wait equals the oven's delay, so the hand appears as the oven begins its hop.
  co_await wait(0.5);
  showHand(engine(), true);
}

void BakingScript::OvenBtn() {
  Engine& e = engine();
  SceneObject& oven = e.require(names::kOven);
  zentiko::hit(oven);
  zentiko::click();
  auto& button = oven.getComponent<PivraButton>();
  button.setEnabled(false);
  openDoor(e);
  e.require(names::kMould).getComponent<BoxCollider>().setEnabled(true);
  showHand(e, false);
  // The same button now leads to the second press, but it stays disabled until doneNob.
  button.ActionDown = "Oven1";
}

void BakingScript::Btn() {
  Engine& e = engine();
  e.destroy(e.require(names::kOven).getComponent<Rigidbody>());
  SceneObject& knob = e.require(names::kDial);
  knob.getComponent<PivraButton>().setEnabled(false);
  e.destroy(e.require(names::kKnobHand));
  zentiko::hit(knob);
  zentiko::click();
  e.require(names::kLight).getComponent<AnimationPlayer>().setEnabled(true);
  SceneObject& nob = e.require(names::kKnob);
  tween::rotateBy(nob, {0, 0, kTimerForward}, kWindSeconds, RotateSpace::Local).ease(Ease::OutQuad);
  // The delay lets the forward turn finish first: the knob turns by -127.52 degrees in seconds 0
  // to 3, then back to 0 in seconds 3 to 9. The tick therefore starts at 3 and the cake is done at
  // 9, the same total that the window gets for its rise.
  tween::rotate(nob, {0, 0, 0}, kTimerSeconds)
      .ease(Ease::Linear)
      .delay(kWindSeconds)
      .onStart(*this, [this] { Startnob(); })
      .onComplete(*this, [this] { doneNob(); });
  // Meanwhile the batter rises in the window, and the child may peek in.
  if (auto* window = e.findComponent<OvenWindow>()) window->bake(kWindSeconds + kTimerSeconds);
}

void BakingScript::Startnob() { engine().require(names::kTickSound).getComponent<AudioSource>().play(); }

void BakingScript::doneNob() {
  Engine& e = engine();
  SceneObject& oven = e.require(names::kOven);
  oven.getComponent<AudioSource>().play();
  // The 10000 loops keep the rattle going until Oven1 pauses it.
  tween::punchRotation(oven, {0, 0, 2}, 0.1f, 1, 0.1f).loops(10000, LoopType::Yoyo);
  oven.getComponent<PivraButton>().setEnabled(true);
  showHand(e, true);
  e.require(names::kBatter).getComponent<SpriteRenderer>().sprite = change;
  if (auto* window = e.findComponent<OvenWindow>()) window->baked();
}

void BakingScript::Oven1() {
  Engine& e = engine();
  SceneObject& oven = e.require(names::kOven);
  tween::pause(oven);
  zentiko::hit(oven);
  zentiko::click();
  oven.getComponent<AudioSource>().pause();
  e.require(names::kSmoke).getComponent<ParticleSystem>().play();
  oven.getComponent<PivraButton>().setEnabled(false);
  openDoor(e);
  showHand(e, false);
  e.destroy(e.require(names::kLight));
  SceneObject& mould = e.require(names::kMould);
  // The cake is done: the mould stays out of the child's hands, so it can
  // never go back in for a second bake.
  mould.getComponent<BoxCollider>().setEnabled(false);
  // slideIn hung the mould on the oven; it goes back under the counter before its hop, so it no
  // longer follows the oven.
  mould.setParent(&e.require(names::kTable), true);
  tween::jump(mould, names::kMouldOnTable, 1, 1, 0.5f).ease(Ease::Linear).delay(1);
  tween::rotate(mould, {0, 0, 0}, 0);
  // The pause above can catch the rattle in mid-tilt, so the oven is set level at once.
  tween::rotate(oven, {0, 0, 0}, 0);
  zentiko::amazing();
  zentiko::particles_1();
  kit::tellFriend(e, kit::reaction::kClap);
  kit::slideInNext(e, -3.9f).delay(1);
}

void BakingScript::next() { loadNextScene(engine()); }
