/*
 * Takes the bath from lathering to drying by collisions: the tag of whatever enters a spot or drop
 * picks the handler for the soap, the shower or the towel. The three handlers share GameManager's
 * Count, so the first two clear it as their phase ends. Lathering ends by making the same spots
 * ready to be rinsed and giving the shower its second role; the rinse ends by showing the drops
 * and waking the third icon, the wiping by waking the fourth.
 */
#include "stages/bath/buble_collide.h"

#include <string>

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
#include "shell/game_manager.h"
#include "stages/bath/bath_names.h"
#include "stages/bath/bath_places.h"
#include "stages/bath/cleaning_script.h"
#include "stages/kit/friend_call.h"
#include "stages/kit/stage_kit.h"

using namespace platform;
using zentiko_namespace::zentiko;
namespace names = bath::names;

namespace {

// Spots and bubbles are the same children of BubblesObj, so these two goals have to agree with
// each other and with the scene.
constexpr int kSpots = 8;
constexpr int kBubbles = 8;
constexpr int kDrops = 10;
// From an alpha of 1, ten strokes bring a drop down to about zero; the next entry finds nothing
// left to wipe and removes it.
constexpr float kWipePerStroke = 0.1f;

// Switches on the two components that cleaningScript::Btn switches off on a used icon.
void wake(SceneObject& icon) {
  icon.getComponent<AnimationPlayer>().setEnabled(true);
  icon.getComponent<PivraButton>().setEnabled(true);
}

}  // namespace

void bubleCollide::triggerEnter(Collider& other) {
  const std::string tag = other.tag();
  engine().log().info(tag);
  if (tag == names::kSoapTag) lathered(other);
  if (tag == names::kShowerBubblesTag) rinsed();
  if (tag == names::kTowelTag) wiped();
}

void bubleCollide::lathered(Collider& soap) {
  Engine& e = engine();
  std::int32_t& count = GameManager::Instance().Count;
  count += 1;
  AudioSource& rub = e.require(names::kRubSound).getComponent<AudioSource>();
  rub.play();
  object().child(0).getComponent<SpriteMask>().setEnabled(false);
  object().getComponent<BoxCollider>().setEnabled(false);  // each spot counts once
  if (count != kSpots) {
    kit::tellFriend(e, kit::reaction::kGiggle);  // the lather tickles
    return;
  }

  // The rinse counts from zero too, and count is a reference, so this clears the shared number.
  count = 0;
  rub.stop();
  zentiko::hit(object());
  kit::playSuccessSound(e);
  kit::tellFriend(e, kit::reaction::kCheer);
  e.destroy(soap.object());
  // Lathering switched these boxes off one by one; the shower needs them on again to rinse.
  for (const auto& bubble : e.require(names::kBubbles).children()) bubble->getComponent<BoxCollider>().setEnabled(true);
  // The shower comes back for the bubbles, in its second role.
  SceneObject& shower = e.require(names::kShower);
  shower.setTag(names::kShowerBubblesTag);
  // coliddebath::rinsed destroyed the earlier Drag and switched the box off.
  Drag& drag = shower.addComponent<Drag>();
  shower.getComponent<BoxCollider>().setEnabled(true);
  drag.handOut(kit::slideIn(shower, names::kShowerInX), bath::kShowerRest);
}

void bubleCollide::rinsed() {
  Engine& e = engine();
  e.log().info("ShpwperDeduct");
  // The bubble goes at the end of the frame, so hit and pop below can still use object().
  e.destroy(object());
  std::int32_t& count = GameManager::Instance().Count;
  count += 1;
  if (count != kBubbles) {
    // The mud fades with every bubble rinsed off; the last one takes it away.
    for (const char* mud : {names::kFaceMud, names::kBodyMud}) {
      SpriteRenderer& r = e.require(mud).getComponent<SpriteRenderer>();
      // The cast keeps this from being an integer division: the first bubble leaves 1 - 1/8 =
      // 0.875, the seventh 0.125.
      r.color.a = 1 - static_cast<float>(count) / kBubbles;
    }
    kit::tellFriend(e, kit::reaction::kGiggle);
    pop();
    return;
  }

  e.destroy(e.require(names::kBubbles));
  e.destroy(e.require(names::kBodyMud));
  e.destroy(e.require(names::kFaceMud));
  // Held or not, the shower stays a second more, then goes with its drag and box.
  SceneObject& shower = e.require(names::kShower);
  e.destroy(shower, 1);
  shower.child(0).getComponent<AudioSource>().stop();
  zentiko::hit(object());
  kit::playSuccessSound(e);
  kit::tellFriend(e, kit::reaction::kCheer);
  count = 0;
  // Shown now, but Btn switches their boxes on when the third icon hands out the towel.
  e.requireComponent<cleaningScript>().drops->setActive(true);
  wake(kit::requireNumbered(e, names::kIcon, 3));
  pop();
}

void bubleCollide::pop() {
  SceneObject& pop = engine().require(names::kPop);
  // One Pop object serves the bubbles in turn, so it is moved before it plays.
  pop.setPosition(object().position());
  pop.getComponent<ParticleSystem>().play();
  pop.getComponent<AudioSource>().play();
}

void bubleCollide::wiped() {
  Engine& e = engine();
  SceneObject& towel = e.require(names::kTowel);
  AudioSource& rubbing = towel.getComponent<AudioSource>();
  rubbing.play();
  SpriteRenderer& drop = object().getComponent<SpriteRenderer>();
  const float a = drop.color.a;
  if (a > 0) {
    drop.color = {1, 1, 1, a - kWipePerStroke};
    return;
  }
  e.destroy(object());
  rubbing.stop();
  std::int32_t& count = GameManager::Instance().Count;
  count += 1;
  if (count != kDrops) return;

  e.destroy(e.require(names::kDrops));
  e.destroy(towel);
  wake(kit::requireNumbered(e, names::kIcon, 4));
  kit::playSuccessSound(e);
  kit::tellFriend(e, kit::reaction::kCheer);
  zentiko::particles_3();
}
