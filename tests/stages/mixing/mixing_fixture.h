/*
 * Scenes are assembled as plain JSON values: object() is the base shape, ingredient(), clip() and
 * animated() build on it, and kitchen() joins the pieces into one scene. MixingGame registers the
 * pictures and sounds that scene names, loads it as text and runs one frame. Because the scene is
 * only data until then, a test can copy, remove or repeat table items before handing it over.
 * After that a test calls drop(), lets frames run, and reads the result from object positions, the
 * log and the audio events.
 */
#pragma once
// A small kitchen for the mixing stage's behaviours: the bowl with its
// layers, batter and waiting spoon, seven plain ingredients on the table, the
// feedback objects the stage calls, and the "Sounds" bank.

#include <nlohmann/json.hpp>
#include <string>

#include "platform/media/audio_system.h"
#include "platform/physics/collider.h"
#include "stages/mixing/mixing_names.h"
#include "support/game_fixture.h"

namespace mixing_test {

using Json = nlohmann::json;
using namespace platform;
namespace names = mixing::names;

// A brace list of one Json is that Json itself under clang and an array of
// it under GCC: a lone object given as a list is taken as a list of one.
inline Json listOf(Json items) { return items.is_object() ? Json::array({std::move(items)}) : items; }
// Both lists go through listOf, so a single component or child may be given in braces; an empty
// array passes unchanged. Tag, scale and active state are not set here, so callers add those keys
// to the returned value.
inline Json object(const std::string& name, Json position, Json components, Json children = Json::array()) {
  return {{"name", name}, {"position", position}, {"components", listOf(components)}, {"children", listOf(children)}};
}

// An ingredient: a picture, a box, a shine and the plain drag; its pour
// (particles and a looping sound) in child 0. Only `live` ones can be taken.
inline Json ingredient(const std::string& name, const std::string& tag, float x, bool live, Json extra = {},
                       Json child = nullptr) {
  Json comps = {{{"type", "SpriteRenderer"}, {"sprite", "mix/square"}, {"sortingOrder", 30}},
                {{"type", "BoxCollider"}, {"size", {1.4, 1.4, 0.4}}, {"enabled", live}},
                {{"type", "ShineEffect"}, {"enabled", live}},
                {{"type", "Drag3"}}};
  // The default for extra is a null Json, which iterates as empty, so plain ingredients keep just
  // the four components above.
  for (const Json& c : extra) comps.push_back(c);
  // Only an ingredient that brings no child of its own gets a pour. The bowl tests reach it as
  // child(0) and, after the send-off, by the name "Pour" under the table.
  if (child.is_null())
    child = object("Pour", {0, 0.7, 0},
                   {{{"type", "ParticleSystem"}, {"playOnAwake", false}, {"duration", 3}, {"rate", 30}},
                    {{"type", "AudioSource"}, {"clip", "pour"}, {"loop", true}}});
  Json o = object(name, {x, -1, 0}, comps, {child});
  o["tag"] = tag;
  return o;
}

// The single event sits at the clip's full length, so its message marks the end: a 0.5 s clip
// sends it at 0.5 s.
inline Json clip(const std::string& name, float seconds, const std::string& message, bool loop = false) {
  return {
      {"name", name}, {"duration", seconds}, {"loop", loop}, {"events", {{{"time", seconds}, {"message", message}}}}};
}

// The player starts disabled, so the clip does not run from scene load; the bowl test expects the
// egg's player to be enabled by 1.05 s after it enters.
inline Json animated(const std::string& clipName, float seconds, const std::string& message) {
  return {{"type", "AnimationPlayer"},
          {"enabled", false},
          {"defaultClip", clipName},
          {"clips", Json::array({clip(clipName, seconds, message)})}};
}

inline Json kitchen() {
  // A layer starts at scale zero, so growth can be measured from nothing and a layer that no
  // ingredient touched still reads zero at the end.
  auto layer = [](const std::string& name) {
    Json o = object(name, {0, 0, 0}, {{{"type", "SpriteRenderer"}, {"sprite", "mix/square"}}});
    o["scale"] = {0, 0, 0};
    return o;
  };
  // Inactive rather than scaled to zero, because the butter is switched on in one step; the tests
  // check its activeSelf, not its size.
  Json butters = object(names::kButterInBowl, {-0.4, 0.5, 0}, {{{"type", "SpriteRenderer"}, {"sprite", "mix/square"}}});
  butters["active"] = false;
  Json spoon = object(names::kSpoon, {14, 0, 0},
                      {{{"type", "SpriteRenderer"}, {"sprite", "mix/square"}},
                       {{"type", "BoxCollider"}, {"size", {1.4, 1.4, 0.4}}},
                       {{"type", "Drag3"}}});
  spoon["tag"] = names::kSpoonTag;
  Json mix = object(names::kBatter, {0, 0.5, 0},
                    {{{"type", "SpriteRenderer"}, {"sprite", "mix/square"}},
                     animated("stir", 2, "StopMixing"),
                     {{"type", "JellyEffect"}, {"enabled", false}},
                     {{"type", "StopAni"}}});
  // The trigger's centre is offset from the bowl, so it spans x -3.95 to -0.55, y -0.85 to 1.55
  // and z 0.1 to 1.9. An ingredient at z 0 is 0.4 deep and reaches z 0.2, so it overlaps by just
  // 0.1; a thinner box or a deeper trigger centre would miss.
  Json bowl =
      object(names::kBowl, {-2.25, -0.85, 0},
             {{{"type", "MixingCol"},
               {"powder", "mix/flour_open"},
               {"MilkOpen", "mix/milk_open"},
               {"SugarOpen", "mix/sugar_open"},
               {"Butteeeerss", "bowl/Butters"}},
              {{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {3.4, 2.4, 1.8}}, {"center", {0, 1.2, 1}}}},
             {layer("BakingL"), layer("FlourL"), layer("SaltL"), layer("MilkL"), layer("EggL"), butters, mix, spoon});
  // The bare Shell child takes the place of the default pour, so the egg has no particles or sound
  // of its own.
  Json egg =
      ingredient(names::kEgg, names::kEggTag, 4, false, {animated("crack", 0.5, "StopEgg"), {{"type", "StopAni"}}},
                 object("Shell", {0, 0, 0}, Json::array()));
  Json plate = ingredient(names::kButterPlate, names::kButterTag, 6, false, {},
                          object("Butter", {0.2, 0.2, 0}, {{{"type", "SpriteRenderer"}, {"sprite", "mix/square"}}}));
  // The leftmost item, at x 1 with a box 1.4 wide, begins at x 0.3, clear of the trigger's right
  // edge at -0.55, so nothing is in the bowl at the start. Only the baking powder begins live.
  Json table =
      object(names::kTable, {0, 0, 0}, Json::array(),
             {ingredient(names::kBakingPowder, names::kBakingPowderTag, 1, true),
              ingredient(names::kFlour, names::kFlourTag, 2, false),
              ingredient(names::kSalt, names::kSaltTag, 3, false), ingredient(names::kMilk, names::kMilkTag, 5, false),
              ingredient(names::kSugar, names::kSugarTag, 7, false), egg, plate});
  // Names run from 1 to 9, while cheersHeard() reports 0 to 8.
  Json cheers = Json::array();
  for (int k = 1; k <= 9; ++k)
    cheers.push_back(object("cheer_" + std::to_string(k), {0, 0, 0}, {{{"type", "AudioSource"}, {"clip", "cheer"}}}));
  auto burst = [](const std::string& name) {
    return object(name, {0, 0, -1}, {{{"type", "ParticleSystem"}, {"playOnAwake", false}, {"duration", 0.3}}});
  };
  auto sound = [](const std::string& name, const char* clipName, bool loop = false) {
    return object(name, {0, 0, 0}, {{{"type", "AudioSource"}, {"clip", clipName}, {"loop", loop}}});
  };
  // Tests reach the ingredients through objects[2], so the table must stay third in this list.
  Json objects = {{{"name", "Main Camera"},
                   {"tag", "MainCamera"},
                   {"position", {0, 0, -10}},
                   {"components", {{{"type", "Camera"}}}}},
                  bowl,
                  table,
                  object("Sounds", {0, 0, 0}, Json::array(), cheers),
                  burst("Hit_03"),
                  burst("particles_set_1"),
                  burst("last_2 (1)"),
                  sound("particle_1", "cheer"),
                  sound(names::kCrackSound, "pour"),
                  sound(names::kStirSound, "pour", true),
                  object(names::kNext, {-12.5, -3, 0}, Json::array())};
  return {{"objects", objects}};
}

struct MixingGame : testing_support::GameFixture {
  // Files are registered before load() because the scene refers to them: "mix/square" is served by
  // art/mix/square.svg. A failed load is reported with its error but does not stop the
  // constructor, as a fatal gtest assertion cannot be used in one.
  explicit MixingGame(const Json& scene = kitchen()) {
    for (const char* art : {"square", "flour_open", "milk_open", "sugar_open"})
      files["art/mix/" + std::string(art) + ".svg"] = testing_support::squareSvg();
    files["sounds/pour.wav"] = testing_support::tinyWav(22050);
    files["sounds/cheer.wav"] = testing_support::tinyWav();
    EXPECT_TRUE(load(scene.dump())) << lastError();
    frames(1);
  }

  SceneObject& at(const char* name) { return engine.require(name); }
  bool live(const char* name) { return engine.require(name).getComponent<BoxCollider>().isLive(); }
  AudioSystem& audio() { return AudioSystem::of(engine); }
  // Success sounds played so far, child by child of "Sounds".
  std::vector<int> cheersHeard() {
    // Entries keep the order of the audio events, and repeats stay in, so the size is the number
    // of cheers. The prefix is 13 characters long, so "Sounds/cheer_3" leaves "3" and yields 2.
    std::vector<int> heard;
    for (const AudioEvent& e : audio().events())
      if (e.kind == AudioEventKind::Play && e.object.rfind("Sounds/cheer_", 0) == 0)
        heard.push_back(std::stoi(e.object.substr(13)) - 1);
    return heard;
  }
  // Puts an ingredient into the bowl as a drag would bring it there.
  void drop(const char* name) {
    // The box is enabled here because all but the first ingredient start with it off. Nothing has
    // reacted when this returns; the caller must run frames before checking the outcome.
    SceneObject& o = at(name);
    o.setPosition({-2.25f, 0.2f, 0});
    o.getComponent<BoxCollider>().setEnabled(true);
  }
};

}  // namespace mixing_test
