// The feedback set's sounds, praise lines, particle showers and switches.

#include "feedback/zentiko.h"
#include "input/button/pivra_button.h"
#include "platform/animation/particle_system.h"
#include "platform/engine.h"
#include "platform/media/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/sprites/sprite_renderer.h"

namespace zentiko_namespace {

using platform::Engine;
using platform::SceneObject;

namespace {
SceneObject& named(const std::string& name) { return Engine::current().require(name); }
// Each sound is a scene object carrying an AudioSource, so the strings in this file are object
// names and must match the scene letter for letter, capitals and spaces included.
void playSound(const std::string& name) { named(name).getComponent<platform::AudioSource>().play(); }
void startParticles(const std::string& name) { named(name).getComponent<platform::ParticleSystem>().play(); }
}  // namespace

void zentiko::col_on(const std::string& str) { col_on(named(str)); }
// Switches the one component and not the object, which stays in the scene. The same holds for the
// button and sprite switches below.
void zentiko::col_on(SceneObject& str) { str.getComponent<platform::BoxCollider>().setEnabled(true); }
void zentiko::col_off(const std::string& str) { col_off(named(str)); }
void zentiko::col_off(SceneObject& str) { str.getComponent<platform::BoxCollider>().setEnabled(false); }
void zentiko::but_on(const std::string& str) { but_on(named(str)); }
void zentiko::but_on(SceneObject& str) { str.getComponent<PivraButton>().setEnabled(true); }
void zentiko::but_off(const std::string& str) { but_off(named(str)); }
// Switching a button off during a press ends that press: PivraButton::disabled stops its sequences
// and puts back its rest size and sprite.
void zentiko::but_off(SceneObject& str) { str.getComponent<PivraButton>().setEnabled(false); }
void zentiko::sprite_on(const std::string& str) { sprite_on(named(str)); }
void zentiko::sprite_on(SceneObject& str) { str.getComponent<platform::SpriteRenderer>().setEnabled(true); }
void zentiko::sprite_off(const std::string& str) { sprite_off(named(str)); }
void zentiko::sprite_off(SceneObject& str) { str.getComponent<platform::SpriteRenderer>().setEnabled(false); }
void zentiko::layer(const std::string& str, int n) { layer(named(str), n); }
void zentiko::layer(SceneObject& str, int n) { str.getComponent<platform::SpriteRenderer>().sortingOrder = n; }

// The three showers share the particle object "last_2 (1)". The first two add a set of their own,
// while particles_3 starts the shared one alone.
void zentiko::particles_1() {
  playSound("particle_1");
  startParticles("particles_set_1");
  startParticles("last_2 (1)");
}

void zentiko::particles_2() {
  // The same sound object that particles_3 plays, so changing it in the scene alters both.
  playSound("particles_3");
  startParticles("particles_set_2");
  startParticles("last_2 (1)");
}

void zentiko::particles_3() {
  playSound("particles_3");
  startParticles("last_2 (1)");
}

void zentiko::amazing() { playSound("Amazing"); }
void zentiko::amazing_u() { playSound("Amazing you did it"); }
void zentiko::fantastic() { playSound("Fantastic"); }
void zentiko::good_job() { playSound("Great job"); }
void zentiko::nice() { playSound("Nice work"); }
void zentiko::very_good() { playSound("Very good"); }
void zentiko::outstanding() { playSound("Outstanding"); }
void zentiko::splendid() { playSound("Splendid"); }

// Numbers start at 1: 1 gives "click-1", 12 gives "Click-12" with its capital, 13 gives "click_1"
// and 18 gives "click_6". Anything outside 1 to 18 falls back to "click-1". The table is static,
// so the returned pointer stays valid.
const char* zentiko::clickName(int k) {
  static const char* const names[] = {"click-1", "click-2", "click-3", "click-4",  "click-5",  "click-6",
                                      "click-7", "click-8", "click-9", "click-10", "click-11", "Click-12",
                                      "click_1", "click_2", "click_3", "click_4",  "click_5",  "click_6"};
  return (k >= 1 && k <= 18) ? names[k - 1] : names[0];
}

// Should 19 itself ever be drawn, clickName turns it into "click-1".
void zentiko::click() { playSound(clickName(Engine::current().random().range(1, 19))); }

void zentiko::hit(const std::string& ob) { hit(named(ob)); }

void zentiko::hit(SceneObject& ob) {
  // There is one burst object for all hits. It is moved first so that the particles start at the
  // new place, and the next hit moves it again.
  named("Hit_03").setPosition(ob.position());
  startParticles("Hit_03");
}

}  // namespace zentiko_namespace
