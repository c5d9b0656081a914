/*
 * Builds a small scene as JSON, loads it into the test engine and gives tests short calls to drive
 * it and read it back. The constructor registers the sound and picture files, then collects
 * objects and item templates, loads them together and runs one frame, so a test body starts on a
 * live scene. Tests act by sending the dresser a message or by moving the pointer, then look at
 * slot renderers, flying copies, audio events and log lines. Objects are looked up by name at the
 * moment of the call, so the names used in building and in reading must match.
 */
#pragma once
// A small dress-up scene: the category icons and panels, a dresser with
// short item lists, the slots, the popper, "Next" and the feedback objects
// the stage plays, each a plain square picture or a silent sound.

#include <string>
#include <vector>

#include "feedback/zentiko.h"
#include "platform/animation/particle_system.h"
#include "platform/media/audio_system.h"
#include "platform/sprites/sprite_renderer.h"
#include "stages/dressup/dressing_script.h"
#include "stages/dressup/dressup_names.h"
#include "stages/dressup/topping_script.h"
#include "support/game_fixture.h"

namespace dressup_testing {

using namespace platform;
namespace names = dressup::names;

// These objects share one clip, so tests tell sounds apart by object path, not by what is played.
inline Json sound(const std::string& name) {
  return {{"name", name}, {"components", {{{"type", "AudioSource"}, {"clip", "beep"}}}}};
}
// With playOnAwake off, playing() turns true only once something has started the burst.
inline Json particles(const std::string& name) {
  return {{"name", name}, {"components", {{{"type", "ParticleSystem"}, {"playOnAwake", false}}}}};
}
// shown switches the renderer, not the object, so a hidden slot can still be looked up by name.
inline Json picture(const std::string& name, Vec3 at, const std::string& art, bool shown = true) {
  return {{"name", name},
          {"position", {at.x, at.y, at.z}},
          {"components", {{{"type", "SpriteRenderer"}, {"sprite", "fx/" + art}, {"enabled", shown}}}}};
}

struct DressupGame : testing_support::GameFixture {
  static constexpr Vec3 kGlassesSlot{-3, 3, 1};
  static constexpr Vec3 kBowSlot{-2, 3.5f, 1};
  static constexpr Vec3 kCapSlot{-3, 4, 1};
  static constexpr Vec3 kShirtSlot{-3, 1, 1};

  DressupGame() {
    files["sounds/beep.wav"] = testing_support::tinyWav();
    // The pictures have identical content; tests compare sprite names such as "fx/g2", which is
    // why each needs a file of its own.
    for (const char* art : {"square", "none", "g1", "g2", "g3", "b1", "b2", "c1", "c2", "p1", "p2"})
      files[std::string("art/fx/") + art + ".svg"] = testing_support::squareSvg();

    Json objects = Json::array();
    objects.push_back({{"name", "Main Camera"},
                       {"tag", "MainCamera"},
                       {"position", {0, 0, -10}},
                       {"components", {{{"type", "Camera"}}}}});
    for (const char* s : {"particle_1", names::kPatternSound, names::kPopperSound}) objects.push_back(sound(s));
    // clicks() sums over the same range, 1 to 18, so the two loops have to change together.
    for (int k = 1; k <= 18; ++k) objects.push_back(sound(zentiko_namespace::zentiko::clickName(k)));
    // As children of "Sounds" these get paths like "Sounds/cheer4", the prefix that cheers() looks
    // for.
    Json cheers = Json::array();
    for (int k = 0; k < 9; ++k) cheers.push_back(sound("cheer" + std::to_string(k)));
    objects.push_back({{"name", "Sounds"}, {"children", cheers}});
    for (const char* p : {"Hit_03", "particles_set_1", "last_2 (1)", names::kPopperConfetti, names::kPopperStars})
      objects.push_back(particles(p));

    objects.push_back(
        {{"name", names::kStage},
         {"components", {{{"type", "DressingScript"}, {"Panelsss", {"Panel A", "Panel B", "Panel C"}}}}}});
    objects.push_back(picture(names::kGlassesIcon, {2, 4, 0}, "square"));
    objects.push_back(picture(names::kBowsIcon, {4, 4, 0}, "square"));
    objects.push_back(picture(names::kCapsIcon, {6, 4, 0}, "square"));
    // The panels start active, so a test can see which ones a category choice closes.
    for (const char* p : {"Panel A", "Panel B", "Panel C"}) objects.push_back({{"name", p}});

    // Lists by button number: element 0 is a spare copy of element 1.
    objects.push_back({{"name", "Dresser"},
                       {"position", {-3, -2, 0}},
                       {"components",
                        {{{"type", "BoxCollider"}, {"size", {2, 2, 0.2}}},
                         {{"type", "ToppingScript"},
                          {"topping1", {"g1", "g1", "g2", "g3"}},
                          {"topping2", {"b1", "b1", "b2"}},
                          {"topping3", {"c1", "c1", "c2"}},
                          {"topping4", {"p1", "p1", "p2"}}}}}});
    // The parent's scale of 2 makes growth measurable: a copy that ends at local scale 1 has world
    // scale 2, while its template carries 0.5.
    objects.push_back({{"name", names::kFlyingCopies}, {"position", {0, 0, -2}}, {"scale", 2}});
    objects.push_back(picture(names::kGlassesSlot, kGlassesSlot, "g1", false));
    // Unlike the other slots, the bow's renderer starts on, so shown() gives "fx/none" here and
    // not "".
    objects.push_back(picture(names::kBowSlot, kBowSlot, "none", true));
    objects.push_back(picture(names::kCapSlot, kCapSlot, "c1", false));
    objects.push_back(picture(names::kPatternSlot, kShirtSlot, "p1", false));
    objects.push_back({{"name", names::kPopper}, {"position", {-7, -2, 0}}, {"scale", {0, 0, 0}}});
    objects.push_back({{"name", names::kNext}, {"position", {12, -3, 0}}});

    Json templates = Json::array();
    for (const char* t : {"g1", "g2", "g3", "b1", "b2", "c1", "c2", "p1", "p2"})
      templates.push_back({{"name", t},
                           {"scale", 0.5},
                           {"components", {{{"type", "SpriteRenderer"}, {"sprite", std::string("fx/") + t}}}}});
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed load
    // is reported with its error and construction goes on.
    EXPECT_TRUE(load(Json{{"objects", objects}, {"templates", templates}}.dump())) << lastError();
    frames(1);
  }

  ToppingScript& dresser() { return engine.require("Dresser").getComponent<ToppingScript>(); }
  DressingScript& stage() { return engine.require(names::kStage).getComponent<DressingScript>(); }
  SpriteRenderer& slot(const char* name) { return engine.require(name).getComponent<SpriteRenderer>(); }
  // What a slot shows: its picture's name, or "" while its renderer is off.
  std::string shown(const char* name) {
    SpriteRenderer& r = slot(name);
    return r.isEnabled() ? r.sprite.name() : "";
  }
  const std::vector<std::shared_ptr<SceneObject>>& copies() { return engine.require(names::kFlyingCopies).children(); }
  bool playing(const char* name) { return engine.require(name).getComponent<ParticleSystem>().isPlaying(); }
  // Counts Play events alone; OneShot is a separate kind and is not included.
  std::size_t played(const std::string& path) { return AudioSystem::of(engine).count(AudioEventKind::Play, path); }
  // Success sounds: any child of "Sounds".
  std::size_t cheers() {
    std::size_t n = 0;
    // rfind with position 0 is a starts-with test, so "Sounds/" further inside a path does not
    // count.
    for (const auto& e : AudioSystem::of(engine).events())
      if (e.kind == AudioEventKind::Play && e.object.rfind("Sounds/", 0) == 0) ++n;
    return n;
  }
  // Adding up all the numbers lets a test expect one click without knowing which of them was
  // picked.
  std::size_t clicks() {
    std::size_t n = 0;
    for (int k = 1; k <= 18; ++k) n += played(zentiko_namespace::zentiko::clickName(k));
    return n;
  }
  // The pointer rests at a world point, as the finger that just let go of an item.
  void pointerAt(float x, float y) {
    // The frame after the move lets the engine take in the new position before the test chooses an
    // item.
    input().pointerMove(screen(x, y));
    frames(1);
  }
  // An item operation as its button sends it, so a failure is one error line.
  void choose(const char* operation, int number) { engine.sendMessage(engine.require("Dresser"), operation, number); }
  std::size_t count(const char* line) { return engine.log().count(line); }
};

}  // namespace dressup_testing
