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
#include "stages/bath/bath_places.h"
#include "stages/bath/cleaning_script.h"
#include "stages/kit/stage_kit.h"

using namespace platform;
using zentiko_namespace::zentiko;

namespace {

constexpr int kSpots = 8;
constexpr int kBubbles = 8;
constexpr int kDrops = 10;
constexpr float kWipePerStroke = 0.1f;

void wake(SceneObject& icon) {
  icon.getComponent<AnimationPlayer>().setEnabled(true);
  icon.getComponent<PivraButton>().setEnabled(true);
}

}  // namespace

void bubleCollide::triggerEnter(Collider& other) {
  const std::string tag = other.tag();
  engine().log().info(tag);
  if (tag == "Tag7") lathered(other);
  if (tag == "Tag8") rinsed();
  if (tag == "Tag9") wiped();
}

void bubleCollide::lathered(Collider& soap) {
  Engine& e = engine();
  std::int32_t& count = GameManager::Instance().Count;
  count += 1;
  AudioSource& rub = e.require("FaceRub").getComponent<AudioSource>();
  rub.play();
  object().child(0).getComponent<SpriteMask>().setEnabled(false);
  object().getComponent<BoxCollider>().setEnabled(false);  // each spot counts once
  if (count != kSpots) return;

  count = 0;
  rub.stop();
  zentiko::hit(object());
  kit::playSuccessSound(e);
  e.destroy(soap.object());
  for (const auto& bubble : e.require("BubblesObj").children()) bubble->getComponent<BoxCollider>().setEnabled(true);
  // The shower comes back for the bubbles, in its second role.
  SceneObject& shower = e.require("shower");
  shower.setTag("Tag8");
  Drag& drag = shower.addComponent<Drag>();
  shower.getComponent<BoxCollider>().setEnabled(true);
  drag.handOut(kit::slideIn(shower, bath::kShowerInX), bath::kShowerRest);
}

void bubleCollide::rinsed() {
  Engine& e = engine();
  e.log().info("ShpwperDeduct");
  e.destroy(object());
  std::int32_t& count = GameManager::Instance().Count;
  count += 1;
  if (count != kBubbles) {
    // The mud fades with every bubble rinsed off; the last one takes it away.
    for (const char* mud : {"Dirt2", "Dirt3"}) {
      SpriteRenderer& r = e.require(mud).getComponent<SpriteRenderer>();
      r.color.a = 1 - static_cast<float>(count) / kBubbles;
    }
    pop();
    return;
  }

  e.destroy(e.require("BubblesObj"));
  e.destroy(e.require("Dirt3"));
  e.destroy(e.require("Dirt2"));
  // Held or not, the shower stays a second more, then goes with its drag and box.
  SceneObject& shower = e.require("shower");
  e.destroy(shower, 1);
  shower.child(0).getComponent<AudioSource>().stop();
  zentiko::hit(object());
  kit::playSuccessSound(e);
  count = 0;
  e.requireComponent<cleaningScript>().drops->setActive(true);
  wake(e.require("Icon3"));
  pop();
}

void bubleCollide::pop() {
  SceneObject& pop = engine().require("Pop");
  pop.setPosition(object().position());
  pop.getComponent<ParticleSystem>().play();
  pop.getComponent<AudioSource>().play();
}

void bubleCollide::wiped() {
  Engine& e = engine();
  SceneObject& towel = e.require("towel");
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

  e.destroy(e.require("WaterObj"));
  e.destroy(towel);
  wake(e.require("Icon4"));
  kit::playSuccessSound(e);
  zentiko::particles_3();
}
