/*
 * Turns a chosen item into something worn in two steps, a throw and a landing. An item operation
 * stores the choice and a waiting flag, then runs the press step, which makes a flying copy for
 * each waiting kind and clears its flag. When the hop completes, the landing puts the item's
 * picture on the slot, records it in the party's outfit and checks whether the stage is finished.
 * The stored choices are shared by throw and landing, while the landed flags A, B and C decide
 * when "Next" and the popper come.
 */
#include "stages/dressup/topping_script.h"

#include <algorithm>
#include <string>

#include "feedback/zentiko.h"
#include "input/button/pivra_button.h"
#include "platform/animation/particle_system.h"
#include "platform/engine.h"
#include "platform/media/audio_source.h"
#include "platform/physics/camera.h"
#include "platform/sprites/sprite_library.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "shell/party_record.h"
#include "stages/dressup/dressup_names.h"
#include "stages/kit/friend_call.h"
#include "stages/kit/list_at.h"
#include "stages/kit/stage_kit.h"

using namespace platform;
using zentiko_namespace::zentiko;
namespace names = dressup::names;

namespace {

// A pointer point farther out than this on either axis is no tap on the
// stage: the choices wait for a press step that lies within reach.
constexpr float kReach = 12;
constexpr float kHop = 1;        // seconds from the finger to the slot
// Has to stay longer than kHop: the landing runs when the copy's own hop completes, so the copy
// must still exist then. With 1 and 2 it rests on the slot for about a second more.
constexpr float kCopyLife = 2;   // seconds from the tap until the copy goes
constexpr float kNextX = 3.97f;  // where "Next" comes to rest

// The edges are outside: x = 11.9 passes, x = 12 does not.
bool withinReach(Vec3 p) { return -kReach < p.x && p.x < kReach && -kReach < p.y && p.y < kReach; }

// The picture a slot takes from an item: the sprite of the template's own renderer.
SpriteRef itemSprite(Engine& engine, const Template& item) {
  // Both an unset template and one without a sprite renderer naming its sprite end in a
  // LookupError, so a slot is never given an empty picture from here.
  if (!item) throw LookupError("an item template that is not set");
  const Json& source = item.source();
  if (source.contains("components"))
    for (const Json& c : source["components"])
      if (c.value("type", "") == "SpriteRenderer" && c.contains("sprite") && c["sprite"].is_string())
        return SpriteLibrary::of(engine).require(c["sprite"].get<std::string>());
  throw LookupError("item template '" + item.name + "' shows no sprite");
}

SpriteRenderer& rendererOf(Engine& engine, const char* name) {
  return engine.require(name).getComponent<SpriteRenderer>();
}

}  // namespace

// Tokens count up from 1 and are not reused after an unsubscribe, so an old token cannot remove a
// later listener.
int ToppingScript::Notification::subscribe(std::function<void()> listener) {
  listeners_.emplace_back(next_, std::move(listener));
  return next_++;
}

void ToppingScript::Notification::unsubscribe(int token) {
  listeners_.erase(
      std::remove_if(listeners_.begin(), listeners_.end(), [&](const auto& l) { return l.first == token; }),
      listeners_.end());
}

// Going through the copy also means that a listener removed during the round is still called once
// more in it, so what it captures must outlive the round.
void ToppingScript::Notification::raise() const {
  auto copy = listeners_;  // a listener may unsubscribe
  for (const auto& l : copy) l.second();
}

void ToppingScript::start() {
  A = false;
  B = false;
  C = false;
  D = false;
  party::PartyRecord::current().setOutfit(engine(), {});  // dressed again from nothing
}

bool ToppingScript::dressed(int slot) const {
  switch (slot) {
    case 0: return A;
    case 1: return B;
    case 2: return C;
    default: return false;
  }
}

// An item number outside its list is refused before it becomes a choice: a
// bad choice left waiting would stop every later press step at its throw.
void ToppingScript::Glasses(int select) {
  kit::at(topping1, select, "topping1");
  topint = select;
  zentiko::click();
  // The choice and its flag must both be set before the press step, which reads them at once. Only
  // one choice of a kind can wait: a second one made before the throw replaces the first.
  top1 = true;
  pressStep();
}

void ToppingScript::Bow(int select) {
  kit::at(topping2, select, "topping2");
  topint1 = select;
  top2 = true;
  zentiko::click();
  engine().log().info("Started Bool");
  pressStep();
}

void ToppingScript::Cap(int select) {
  kit::at(topping3, select, "topping3");
  topint2 = select;
  top3 = true;
  zentiko::click();
  engine().log().info("Started Bool");
  pressStep();
}

void ToppingScript::PatternToping(int select) {
  kit::at(topping4, select, "topping4");
  top4 = true;
  topint3 = select;
  engine().log().info("Started Bool");
  pressStep();
}

void ToppingScript::pointerDown() { pressStep(); }

// Throws whatever is waiting, from one point shared by all the copies. Each flag is cleared once
// its copy is made, so a later press on the character does not throw the same choice again.
void ToppingScript::pressStep() {
  Engine& e = engine();
  const Vec3 w = pressPoint();
  // Stored before the throws because throwCopy starts each copy from offset.
  offset = w;
  if (withinReach(w)) {
    e.log().info("Started Eating");
    if (top1) {
      D = true;
      SceneObject& copy =
          throwCopy(kit::at(topping1, topint, "topping1"), names::kGlassesSlot, Ease::OutQuad, &ToppingScript::Del);
      tween::scale(copy, {1, 1, 0}, 0.5f).ease(Ease::InOutBack);
      top1 = false;
      e.destroy(copy, kCopyLife);
      // A, B and C are set by landings, about a second after their throws, so the throw of the
      // very first glasses cannot pass here. With all three landed, tapping glasses again grows
      // the popper after a one second delay.
      if (A && B && C && D) {
        e.log().info("DOne Sprite");
        tween::scale(e.require(names::kPopper), {1, 1, 1}, 1).delay(1).ease(Ease::OutBounce);
      }
    }
    if (top2) {
      SceneObject& copy =
          throwCopy(kit::at(topping2, topint1, "topping2"), names::kBowSlot, Ease::InOutQuart, &ToppingScript::Del1);
      tween::scale(copy, {1, 1, 0}, 0.2f).ease(Ease::InOutBack);
      top2 = false;
      e.destroy(copy, kCopyLife);
    }
    if (top3) {
      SceneObject& copy =
          throwCopy(kit::at(topping3, topint2, "topping3"), names::kCapSlot, Ease::InOutQuad, &ToppingScript::Del2);
      tween::scale(copy, {1, 1, 0}, 0.2f).ease(Ease::InOutBack);
      top3 = false;
      e.destroy(copy, kCopyLife);
    }
    if (top4) {
      SceneObject& copy =
          throwCopy(kit::at(topping4, topint3, "topping4"), names::kPatternSlot, Ease::OutQuad, &ToppingScript::Del3);
      // Grown to the shirt's size on the way, like every other item.
      tween::scale(copy, {1, 1, 0}, 0.5f).ease(Ease::InOutBack);
      e.require(names::kPatternSound).getComponent<AudioSource>().play();
      top4 = false;
      e.destroy(copy, kCopyLife);
    }
  }
  actionDown_.raise();
}

// The depth in screenPoint.z is used for both kinds of press, so a button's finger and a finger on
// the character are turned into world points in the same way.
Vec3 ToppingScript::pressPoint() const {
  Engine& e = engine();
  // An item button's press: its own finger, though another may rest on the puppy.
  if (const std::optional<Vec2> from = PivraButton::sendingFrom())
    return Camera::requireMain(e).screenToWorld(*from, screenPoint.z);
  return Camera::pointerWorld(e, screenPoint.z);
}

// Makes the copy at the last press point with z 0 and sends it to the slot, calling the given
// landing at the end. Scaling the copy and scheduling its removal are left to the caller, which is
// why the copy is returned.
SceneObject& ToppingScript::throwCopy(const Template& item, const char* slot, Ease hop,
                                      void (ToppingScript::*landing)()) {
  Engine& e = engine();
  // Looked up first, so a scene without them leaves no stray copy behind.
  SceneObject& parent = e.require(names::kFlyingCopies);
  // The slot's position is read once, at the throw: a slot that moves during the hop does not bend
  // the copy's path.
  const Vec3 to = e.require(slot).position();
  SceneObject& copy = e.instantiate(item, {offset.x, offset.y, 0}, Quat{});
  copy.setParent(&parent, true);
  e.log().info("Started Toppings");
  tween::jump(copy, to, 1, 1, kHop).ease(hop).onComplete(*this, [this, landing] { (this->*landing)(); });
  return copy;
}

// Uses topint as it is now. If item 2 is tapped and then item 3 before the first copy lands, both
// landings show and record 3, so the slot and the party's record still agree.
void ToppingScript::Del() {
  Engine& e = engine();
  e.log().info("Delete");
  A = true;
  zentiko::hit(names::kGlassesSlot);
  kit::playSuccessSound(e);
  kit::tellFriend(e, kit::reaction::kCheer);
  SpriteRenderer& slot = rendererOf(e, names::kGlassesSlot);
  slot.setEnabled(true);
  slot.sprite = itemSprite(e, kit::at(topping1, topint, "topping1"));
  party::PartyRecord::current().changeOutfit(e, [&](party::Outfit& worn) { worn.glasses = topint; });
  finishingCheck();
}

void ToppingScript::Del1() {
  Engine& e = engine();
  e.log().info("Delete");
  B = true;
  // The bow's renderer is on from the start: only its picture changes.
  rendererOf(e, names::kBowSlot).sprite = itemSprite(e, kit::at(topping2, topint1, "topping2"));
  party::PartyRecord::current().changeOutfit(e, [&](party::Outfit& worn) { worn.bow = topint1; });
  zentiko::hit(names::kBowSlot);
  kit::playSuccessSound(e);
  kit::tellFriend(e, kit::reaction::kCheer);
  finishingCheck();
}

void ToppingScript::Del2() {
  Engine& e = engine();
  e.log().info("Delete");
  C = true;
  SpriteRenderer& slot = rendererOf(e, names::kCapSlot);
  slot.setEnabled(true);
  slot.sprite = itemSprite(e, kit::at(topping3, topint2, "topping3"));
  party::PartyRecord::current().changeOutfit(e, [&](party::Outfit& worn) { worn.cap = topint2; });
  zentiko::hit(names::kCapSlot);
  kit::playSuccessSound(e);
  kit::tellFriend(e, kit::reaction::kCheer);
  finishingCheck();
}

// Sets no landed flag, since the pattern is not needed to finish. It still runs the check, so a
// pattern landing after glasses, bow and cap plays the burst and slides "Next" in again.
void ToppingScript::Del3() {
  Engine& e = engine();
  e.log().info("Delete");
  SpriteRenderer& slot = rendererOf(e, names::kPatternSlot);
  slot.setEnabled(true);
  slot.sprite = itemSprite(e, kit::at(topping4, topint3, "topping4"));
  party::PartyRecord::current().changeOutfit(e, [&](party::Outfit& worn) { worn.pattern = topint3; });
  zentiko::hit(names::kPatternSlot);
  kit::playSuccessSound(e);
  kit::tellFriend(e, kit::reaction::kCheer);
  finishingCheck();
}

// Runs after every landing and keeps no note of having passed, so each landing from the completing
// one on repeats the burst and the slide. The order in which the three kinds land does not matter.
void ToppingScript::finishingCheck() {
  if (!(A && B && C)) return;
  engine().log().info("DOne Sprite");
  zentiko::particles_1();
  kit::slideInNext(engine(), kNextX).delay(1);
}

// Changes none of the dressing state, so each call simply plays the two bursts and the sound
// again.
void ToppingScript::crea() {
  Engine& e = engine();
  e.require(names::kPopperConfetti).getComponent<ParticleSystem>().play();
  e.require(names::kPopperStars).getComponent<ParticleSystem>().play();
  e.require(names::kPopperSound).getComponent<AudioSource>().play();
}
