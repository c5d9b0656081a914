// The oven, played by pointer on a small kitchen: every button is live only
// in its own state, the timer's sound and the baked look come on time, and a
// baked cake can never go back in.

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "feedback/zentiko.h"
#include "input/button/pivra_button.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/particle_system.h"
#include "platform/media/audio_source.h"
#include "platform/media/audio_system.h"
#include "platform/physics/collider.h"
#include "platform/sprites/sprite_renderer.h"
#include "stages/baking/baking_names.h"
#include "support/game_fixture.h"
#include "support/motion_track.h"

using namespace platform;
using Json = nlohmann::json;
using testing_support::recordFor;
using testing_support::staysStill;
namespace names = baking::names;

namespace {

// A brace list of one Json is that Json itself under clang and an array of
// it under GCC: a lone object given as a list is taken as a list of one.
Json listOf(Json items) { return items.is_object() ? Json::array({std::move(items)}) : items; }
Json object(const std::string& name, Json position, Json components, Json children = Json::array()) {
  return {{"name", name}, {"position", position}, {"components", listOf(components)}, {"children", listOf(children)}};
}
Json picture(const char* art = "bake/square", bool on = true) {
  return {{"type", "SpriteRenderer"}, {"sprite", art}, {"enabled", on}};
}
Json sound(const char* clip, bool loop = false) { return {{"type", "AudioSource"}, {"clip", clip}, {"loop", loop}}; }
Json button(const char* down, bool on = true) {
  return {{"type", "PivraButton"}, {"targetObject", "Stage"}, {"ActionDown", down}, {"enabled", on}};
}
Json looping(float seconds) {
  return {{"type", "AnimationPlayer"},
          {"enabled", false},
          {"clips", {{{"name", "glow"}, {"duration", seconds}, {"loop", true}}}}};
}

Json bakery() {
  Json mould =
      object(names::kMould, {-8, 4, 0},
             {picture(), {{"type", "BoxCollider"}, {"size", {1.6, 1, 0.4}}, {"enabled", false}}, {{"type", "Drag3"}}},
             {object(names::kBatter, {0, 0.3, 0}, {picture("bake/raw")})});
  mould["tag"] = names::kMouldTag;
  Json knob = object(names::kDial, {2.6, 1.2, -1},
                     {picture(), button("Btn", false), {{"type", "BoxCollider"}, {"size", {1.4, 1.4, 0.2}}}},
                     {object(names::kKnob, {0, 0, 0}, {picture()})});
  Json oven = object(names::kOven, {12, 0, 0},
                     {picture(),
                      {{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {6, 4, 1.8}}, {"center", {0, 0, 1}}},
                      button("OvenBtn"),
                      sound("ring", true),
                      {{"type", "Rigidbody"}},
                      {{"type", "ovenCol"}}},
                     {object(names::kDoor, {1.7, -0.5, -0.5}, {picture()}),
                      object(names::kLight, {-0.25, -0.5, -0.2}, {picture(), looping(1)}), knob,
                      object(names::kSmoke, {-0.25, 1, -0.5},
                             {{{"type", "ParticleSystem"}, {"playOnAwake", false}, {"duration", 1}}})});
  Json hand1 = object(names::kKnobHand, {2.6, 1.2, -2}, {picture(), looping(0.8)});
  Json feedback = Json::array();
  for (int k = 1; k <= 18; ++k)
    feedback.push_back(object(zentiko_namespace::zentiko::clickName(k), {0, 0, 0}, {sound("tap")}));
  for (const char* fx : {"Hit_03", "particles_set_1", "last_2 (1)"})
    feedback.push_back(object(fx, {0, 0, -1}, {{{"type", "ParticleSystem"}, {"playOnAwake", false}}}));
  feedback.push_back(object("particle_1", {0, 0, 0}, {sound("tap")}));
  feedback.push_back(object("Amazing", {0, 0, 0}, {sound("tap")}));
  Json objects = {{{"name", "Main Camera"},
                   {"tag", "MainCamera"},
                   {"position", {0, 0, -10}},
                   {"components", {{{"type", "Camera"}}}}},
                  object("GameObject", {0, 0, 0}, Json::array(), {mould}),
                  oven,
                  object("hand", {1, 0.5, -2}, {picture("bake/square", false)}),
                  hand1,
                  object(names::kTickSound, {0, 0, 0}, {sound("tick")}),
                  object("Next", {-12.5, -3, 0},
                         {picture(), {{"type", "PivraButton"}, {"targetObject", "Stage"}, {"ActionUp", "next"}}}),
                  object("Stage", {0, 0, 0}, {{{"type", "BakingScript"}, {"change", "bake/baked"}}}),
                  object("Feedback", {0, 0, 0}, Json::array(), feedback)};
  return {{"objects", objects}};
}

struct Bakery : testing_support::GameFixture {
  Bakery() {
    for (const char* art : {"square", "raw", "baked"})
      files["art/bake/" + std::string(art) + ".svg"] = testing_support::squareSvg();
    for (const char* clip : {"ring", "tap", "tick"})
      files["sounds/" + std::string(clip) + ".wav"] = testing_support::tinyWav(22050);
    EXPECT_TRUE(load(bakery().dump())) << lastError();
    seconds(1.2);
  }
  SceneObject& at(const char* name) { return engine.require(name); }
  bool buttonOn(const char* name) { return at(name).getComponent<PivraButton>().isActiveAndEnabled(); }
  bool mouldLive() { return at(names::kMould).getComponent<BoxCollider>().isLive(); }
  float doorTurn() { return at(names::kDoor).localEulerAngles().y; }
  std::size_t plays(const char* object) { return AudioSystem::of(engine).count(AudioEventKind::Play, object); }
  // Each button is live in one state only.
  void expectLive(bool oven, bool knob, bool mould) {
    EXPECT_EQ(buttonOn(names::kOven), oven);
    EXPECT_EQ(buttonOn(names::kDial), knob);
    EXPECT_EQ(mouldLive(), mould);
  }
  // The mould held off its centre, as a child takes it, and carried so
  // that its centre reaches (x, y).
  void dragMouldInto(float x, float y) {
    Vec3 m = at(names::kMould).position();
    drag(m.x + kGrab.x, m.y + kGrab.y, x + kGrab.x, y + kGrab.y, 0.6);
  }
  // The same, frame by frame; returns the game time of the frame the oven
  // took the mould out of the hand (-1: it never did).
  double carryMouldIn(float x, float y) {
    const Vec3 m = at(names::kMould).position();
    input().pointerDown(screen(m.x + kGrab.x, m.y + kGrab.y));
    frames(1);
    double entered = -1;
    for (int i = 1; i <= 36; ++i) {
      const float k = static_cast<float>(i) / 36;
      input().pointerMove(screen(m.x + (x - m.x) * k + kGrab.x, m.y + (y - m.y) * k + kGrab.y));
      frames(1);
      if (entered < 0 && !mouldLive()) entered = engine.clock().time;
    }
    input().pointerUp(input().pointerPosition());
    frames(1);
    return entered;
  }
  float ovenTurn() { return std::remainder(at(names::kOven).localEulerAngles().z, 360.0f); }
  static constexpr Vec2 kGrab{0.5f, 0.3f};
};

TEST(Oven, EachStepOpensOnlyTheNextOneUpToTheBakedCake) {
  Bakery g;
  EXPECT_LT(distance(g.at(names::kOven).position(), {1.3f, 0, 0}), 1e-4f);
  EXPECT_LT(distance(g.at(names::kMould).position(), {-3.1f, -1.1f, 0}), 1e-4f);
  EXPECT_TRUE(g.at(names::kHand).getComponent<SpriteRenderer>().isEnabled());
  g.expectLive(true, false, false);

  // Closed, the oven takes no mould: it cannot even be picked up.
  g.dragMouldInto(1.05f, -0.49f);
  EXPECT_LT(distance(g.at(names::kMould).position(), {-3.1f, -1.1f, 0}), 1e-4f);

  g.tap(0, 1.5f);
  g.seconds(1.1);
  g.expectLive(false, false, true);
  EXPECT_FALSE(g.at(names::kHand).getComponent<SpriteRenderer>().isEnabled());
  EXPECT_NEAR(g.doorTurn(), 119.86f, 0.01);
  g.tap(0, 1.5f);  // open already: a second press does nothing
  g.seconds(1.1);
  EXPECT_NEAR(g.doorTurn(), 119.86f, 0.01);

  // Carried in frame by frame: the oven takes it out of the hand the frame
  // it enters, and the knob wakes 1.3 s after that, not before.
  const double entered = g.carryMouldIn(1.05f, -0.49f);
  ASSERT_GT(entered, 0);
  g.expectLive(false, false, false);
  double woke = -1;
  while (woke < 0 && g.engine.clock().time < entered + 3) {
    g.frames(1);
    if (g.buttonOn(names::kDial)) woke = g.engine.clock().time;
  }
  EXPECT_NEAR(woke - entered, 1.3, 1.5 / 60);
  EXPECT_LT(distance(g.at(names::kMould).position(), {1.05f, -0.49f, 0}), 1e-3f);
  g.seconds(0.8);
  g.expectLive(false, true, false);
  EXPECT_NEAR(std::remainder(g.doorTurn(), 360.0f), 0, 0.01);
  EXPECT_EQ(g.at(names::kMould).parent(), &g.at(names::kOven));
  EXPECT_TRUE(g.at(names::kKnobHand).getComponent<AnimationPlayer>().isEnabled());

  g.tap(3.9f, 1.2f);                                                           // the knob, on the oven
  while (g.buttonOn(names::kDial) && g.engine.clock().time < 30) g.frames(1);  // the press answers
  const double pressed = g.engine.clock().time;
  g.expectLive(false, false, false);
  EXPECT_EQ(g.engine.find(names::kKnobHand), nullptr);
  EXPECT_EQ(g.at(names::kOven).findComponent<Rigidbody>(), nullptr);
  EXPECT_TRUE(g.at(names::kLight).getComponent<AnimationPlayer>().isEnabled());
  g.seconds(pressed + 2.9 - g.engine.clock().time);
  EXPECT_EQ(g.plays(names::kTickSound), 0u);
  EXPECT_NEAR(std::remainder(g.at(names::kKnob).localEulerAngles().z, 360.0f), -127.52f, 0.5);
  g.seconds(0.2);
  EXPECT_EQ(g.plays(names::kTickSound), 1u);
  g.seconds(5.7);
  EXPECT_EQ(g.at(names::kBatter).getComponent<SpriteRenderer>().sprite.name(), "bake/raw");
  g.expectLive(false, false, false);
  g.seconds(0.2);
  EXPECT_EQ(g.at(names::kBatter).getComponent<SpriteRenderer>().sprite.name(), "bake/baked");
  EXPECT_NEAR(std::remainder(g.at(names::kKnob).localEulerAngles().z, 360.0f), 0, 0.01);
  EXPECT_TRUE(g.at(names::kOven).getComponent<AudioSource>().isPlaying());
  EXPECT_TRUE(g.at(names::kHand).getComponent<SpriteRenderer>().isEnabled());
  g.expectLive(true, false, false);
  g.seconds(0.03);
  EXPECT_NE(g.at(names::kOven).localEulerAngles().z, 0) << "the oven rattles";

  // The second press: upright at once, the door opens again, the cake comes out.
  g.input().pointerDown(g.screen(0, 1.5f));
  while (!g.at(names::kSmoke).getComponent<ParticleSystem>().isEmitting() && g.engine.clock().time < pressed + 12)
    g.frames(1);
  const double opened = g.engine.clock().time;
  EXPECT_EQ(g.at(names::kOven).localEulerAngles(), Vec3());
  EXPECT_TRUE(g.at(names::kOven).getComponent<AudioSource>().isPaused());
  g.input().pointerUp(g.screen(0, 1.5f));
  EXPECT_TRUE(staysStill(recordFor(g, 0.5, [&] { return g.ovenTurn(); }))) << "the rattle stays stopped";
  EXPECT_EQ(g.at(names::kOven).localEulerAngles(), Vec3());
  EXPECT_EQ(g.engine.find(names::kLight), nullptr);
  EXPECT_EQ(g.at(names::kMould).parent(), &g.at(names::kTable));
  g.seconds(opened + 0.95 - g.engine.clock().time);
  EXPECT_NEAR(g.at(names::kNext).position().x, -12.5f, 1e-4);
  g.seconds(1.15);
  EXPECT_NEAR(g.doorTurn(), 119.86f, 0.01) << "the same angle as after the first opening";
  EXPECT_LT(distance(g.at(names::kMould).position(), {-3.1f, -1.1f, 0}), 1e-4f);
  EXPECT_NEAR(g.at(names::kNext).position().x, -3.9f, 1e-4);
  g.expectLive(false, false, false);

  // The baked cake stays out: it cannot be taken back in for a second bake.
  g.dragMouldInto(1.05f, -0.49f);
  g.seconds(2);
  EXPECT_LT(distance(g.at(names::kMould).position(), {-3.1f, -1.1f, 0}), 1e-4f);
  g.expectLive(false, false, false);
  EXPECT_EQ(g.plays(names::kTickSound), 1u);
  // Baked and out, the oven stands still for good.
  EXPECT_TRUE(staysStill(recordFor(g, 3, [&] { return g.ovenTurn(); })));
  EXPECT_EQ(g.engine.log().errorCount(), 0u) << g.lastError();
}

TEST(Oven, OnlyTheMouldGoesIn) {
  Bakery g;
  g.tap(0, 1.5f);
  g.seconds(1.1);
  SceneObject& spoon = g.engine.createObject("Stray");
  spoon.setTag("Tag1");
  spoon.setPosition({1.05f, -0.49f, 0});
  spoon.addComponent<BoxCollider>().setSize({1, 1, 0.4f});
  g.seconds(2);
  EXPECT_EQ(spoon.position(), (Vec3{1.05f, -0.49f, 0}));
  EXPECT_TRUE(spoon.getComponent<BoxCollider>().isLive());
  EXPECT_FALSE(g.buttonOn(names::kDial));
  EXPECT_NEAR(g.doorTurn(), 119.86f, 0.01);
}

}  // namespace
