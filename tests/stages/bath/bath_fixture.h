#pragma once
// A small bath scene built in code: everything the bath's components look up,
// with one-unit pictures and boxes laid out far apart, so a test puts the
// tools exactly where it wants them and counts physics steps one by one.
//
//   tools      Shampo (Tag5, its pour Tag1), shower (Tag6), Soap (Tag7),
//              towel (Tag9), waiting off screen at x 20 (the shower at -20)
//   foam       at (0, 3), z 1, a 1 x 1 trigger at half scale
//   spots      Bubble1..8 at (2k - 9, 0), z 1, under "BubblesObj" (hidden)
//   drops      Drop1..10 at (1.6k - 8.8, -3), z 1, under "WaterObj" (hidden), boxes off
//   tool bar   Icon1..4 off screen, only Icon1 awake; the shelf "Panelsss" with "P"

#include <string>

#include "feedback/zentiko.h"
#include "platform/fields.h"
#include "platform/physics/collider.h"
#include "stages/bath/bath_names.h"
#include "support/game_fixture.h"

namespace bath_testing {

using platform::Json;
namespace names = bath::names;

inline Json xyz(float x, float y, float z = 0) { return Json::array({x, y, z}); }
inline Json xy(float x, float y) { return Json::array({x, y}); }

inline Json sprite(const std::string& name = "fx/square", int order = 0) {
  return {{"type", "SpriteRenderer"}, {"sprite", name}, {"sortingOrder", order}};
}
inline Json sound(bool loop = false) { return {{"type", "AudioSource"}, {"clip", "tick"}, {"loop", loop}}; }
inline Json box(float depth, bool trigger = false, bool enabled = true) {
  return {{"type", "BoxCollider"}, {"size", xyz(1, 1, depth)}, {"isTrigger", trigger}, {"enabled", enabled}};
}
inline Json particles() { return {{"type", "ParticleSystem"}, {"playOnAwake", false}, {"looping", true}}; }
inline Json component(const std::string& type) { return {{"type", type}}; }
// A brace list of one Json is that Json itself under clang and an array of
// it under GCC: a lone object given as a list is taken as a list of one.
inline Json listOf(Json items) { return items.is_object() ? Json::array({std::move(items)}) : items; }
inline Json object(const std::string& name, Json position, Json components = Json::array(),
                   Json children = Json::array()) {
  return {{"name", name},
          {"position", std::move(position)},
          {"components", listOf(std::move(components))},
          {"children", listOf(std::move(children))}};
}

struct BathFixture : testing_support::GameFixture {
  static constexpr float kHandOutX = 5, kHandOutY = 5;

  BathFixture() {
    files["art/fx/square.svg"] = testing_support::squareSvg();
    for (const char* name : {"held", "laid", "duck", "boat", "fish"})
      files[std::string("art/fx/") + name + ".svg"] = testing_support::squareSvg();
    files["sounds/tick.wav"] = testing_support::tinyWav();
    EXPECT_TRUE(load(scene().dump())) << lastError();
    frames(1);
  }

  static Json scene() {
    Json objects = Json::array();
    objects.push_back({{"name", "Main Camera"},
                       {"tag", "MainCamera"},
                       {"position", xyz(0, 0, -10)},
                       {"components", Json::array({component("Camera")})}});
    // What the feedback set plays.
    for (int k = 1; k <= 18; ++k)
      objects.push_back(object(zentiko_namespace::zentiko::clickName(k), xyz(0, 0), {sound()}));
    objects.push_back(object("Hit_03", xyz(0, 0), {particles()}));
    objects.push_back(object("particles_3", xyz(0, 0), {sound()}));
    objects.push_back(object("last_2 (1)", xyz(0, 0), {particles()}));
    Json cheers = Json::array();
    for (int k = 1; k <= 9; ++k) cheers.push_back(object("cheer" + std::to_string(k), xyz(0, 0), {sound()}));
    objects.push_back(object("Sounds", xyz(0, 0), Json::array(), cheers));

    for (int n = 1; n <= 4; ++n) {
      const bool awake = n == 1;
      Json wobble = {{"type", "AnimationPlayer"},
                     {"enabled", awake},
                     {"clips",
                      {{{"name", "wake"},
                        {"duration", 1},
                        {"loop", true},
                        {"rotation", {{{"time", 0}, {"value", 0}}, {{"time", 0.5}, {"value", 10}}}}}}}};
      Json button = {{"type", "PivraButton"},
                     {"targetObject", "Stage"},
                     {"ActionUp", "Btn"},
                     {"itemNumber", n},
                     {"enabled", awake}};
      objects.push_back(
          object(names::kIcon + std::to_string(n), xyz(30, 6 - 3.0f * n, -3), {sprite(), button, wobble}));
    }

    Json shampoo = object(names::kShampoo, xyz(20, 0), {sprite(), box(3), component("Drag")},
                          {object("Pour", xyz(0, 0), {particles(), sound(true), box(3)})});
    shampoo["tag"] = names::kShampooTag;
    shampoo["children"][0]["tag"] = names::kPourTag;
    Json shower = object(names::kShower, xyz(-20, 0), {sprite(), box(3), component("Drag")},
                         {object("Spray", xyz(0, 0), {particles(), sound(true)})});
    shower["tag"] = names::kShowerFoamTag;
    Json soap = object(names::kSoap, xyz(20, 3), {sprite(), box(3), component("Drag")});
    soap["tag"] = names::kSoapTag;
    Json towel = object(names::kTowel, xyz(20, -3), {sprite("fx/laid"), box(3), component("Drag"), sound()});
    towel["tag"] = names::kTowelTag;
    objects.push_back(shampoo);
    objects.push_back(shower);
    objects.push_back(soap);
    objects.push_back(towel);

    Json foam = object("Foam", xyz(0, 3, 1), {sprite(), box(1, true), component("coliddebath")});
    foam["scale"] = xyz(0.5f, 0.5f, 1);
    objects.push_back(foam);
    for (int k = 1; k <= 3; ++k) objects.push_back(object("Dirt" + std::to_string(k), xyz(0, 2), {sprite()}));

    Json spots = Json::array();
    for (int k = 1; k <= 8; ++k) {
      Json mask = {{"type", "SpriteMask"}, {"sprite", "fx/square"}};
      Json spot = sprite("fx/square", 10 + k);
      spot["maskInteraction"] = "VisibleOutsideMask";
      spots.push_back(object("Bubble" + std::to_string(k), xyz(2.0f * k - 9, 0, 0),
                             {spot, box(1, true), component("bubleCollide")}, {object("Spot", xyz(0, 0), {mask})}));
    }
    Json bubbles = object(names::kBubbles, xyz(0, 0, 1), Json::array(), spots);
    bubbles["active"] = false;
    objects.push_back(bubbles);
    Json drops = Json::array();
    for (int k = 1; k <= 10; ++k)
      drops.push_back(object("Drop" + std::to_string(k), xyz(1.6f * k - 8.8f, -3, 0),
                             {sprite(), box(1, true, false), component("bubleCollide")}));
    Json water = object(names::kDrops, xyz(0, 0, 1), Json::array(), drops);
    water["active"] = false;
    objects.push_back(water);

    objects.push_back(object(names::kRubSound, xyz(0, 0), {sound()}));
    objects.push_back(object(names::kPop, xyz(0, 0), {particles(), sound()}));
    objects.push_back(object(names::kSplashSound, xyz(0, 0), {sound()}));
    objects.push_back(object(names::kLeftPour, xyz(0, 0)));
    objects.push_back(object(names::kThrownToys, xyz(0, 0)));

    Json list = Json::array();
    for (int k = 1; k <= 5; ++k)
      list.push_back(object(names::kToyButton + std::to_string(k), xyz(2.0f * k - 6, 0), {sprite()}));
    Json scroll = {
        {"type", "ScrollView"}, {"content", "Panelsss/P/List"}, {"viewportSize", xy(4, 1)}, {"contentSize", xy(10, 3)}};
    Json shelf = object(names::kToyShelf, xyz(0, 8, -3), Json::array(),
                        {object("P", xyz(0, 0), {scroll}, {object("List", xyz(0, 0), Json::array(), list)})});
    shelf["active"] = false;
    objects.push_back(shelf);
    objects.push_back(object(names::kNext, xyz(-20, -3, -4), {sprite()}));

    Json controller = {{"type", "cleaningScript"},     {"Pst", Json::array({xy(kHandOutX, kHandOutY)})},
                       {"BubbObj", names::kBubbles},   {"Toys", {"fx/duck", "fx/duck", "fx/boat", "fx/fish"}},
                       {"toyinst", names::kThrownToy}, {"drops", names::kDrops},
                       {"Panelsss", names::kToyShelf}, {"Change", {"fx/held", "fx/laid"}}};
    objects.push_back(object("Stage", xyz(0, 0), {controller}));
    Json toy = object(names::kThrownToy, xyz(0, 8), {sprite("fx/square", 1)});
    return {{"objects", objects}, {"templates", Json::array({toy})}};
  }

  platform::SceneObject& at(const std::string& name) { return engine.require(name); }
  platform::SceneObject& path(const std::string& p) { return *engine.findPath(p); }
  // Physics steps of exactly one frame each.
  void steps(int n) { frames(n, 0.02f); }
  // Puts a tool somewhere at once, as a finger would carry it there.
  void put(const std::string& name, float x, float y) { at(name).setPosition({x, y, 0}); }
  int infoCount(const std::string& text) const { return static_cast<int>(engine.log().count(text)); }
};

}  // namespace bath_testing
