/*
 * Builds a scene holding the objects that the feedback calls look up by name, makes the calls, and
 * checks which sounds played, which particle systems run and which components are switched on.
 * Sounds are told apart by the object that played them, read from the audio system's event list,
 * since they all share one clip. That list covers the whole life of a game, so tests that need an
 * exact answer for each call build a new game for each case.
 */
#include <gtest/gtest.h>

#include <set>

#include "feedback/zentiko.h"
#include "input/button/pivra_button.h"
#include "platform/animation/particle_system.h"
#include "platform/media/audio_system.h"
#include "platform/physics/collider.h"
#include "platform/sprites/sprite_renderer.h"
#include "support/game_fixture.h"

using namespace platform;
using testing_support::GameFixture;
using zentiko_namespace::zentiko;

namespace {

// Every object the feedback set plays, each with the part it uses.
struct FeedbackGame : GameFixture {
  // The names must match those the feedback calls look up, letter for letter, including the mixed
  // spelling of "particle_1" and "particles_3". A sound or shower added to the calls needs its
  // object here as well.
  FeedbackGame() {
    files["sounds/beep.wav"] = testing_support::tinyWav();
    files["art/fx/star.svg"] = testing_support::squareSvg(32);
    Json objects = Json::array();
    std::vector<std::string> sounds = {"particle_1", "particles_3", "Amazing",   "Amazing you did it", "Fantastic",
                                       "Great job",  "Nice work",   "Very good", "Outstanding",        "Splendid"};
    for (int k = 1; k <= 18; ++k) sounds.push_back(zentiko::clickName(k));
    for (const auto& s : sounds)
      objects.push_back({{"name", s}, {"components", {{{"type", "AudioSource"}, {"clip", "beep"}}}}});
    // With playOnAwake off, a system found playing was started by a call and not by the scene
    // loading.
    for (const char* p : {"Hit_03", "particles_set_1", "particles_set_2", "last_2 (1)"})
      objects.push_back({{"name", p}, {"components", {{{"type", "ParticleSystem"}, {"playOnAwake", false}}}}});
    objects.push_back({{"name", "Thing"},
                       {"position", {2, -1, 5}},
                       {"components",
                        {{{"type", "SpriteRenderer"}, {"sprite", "fx/star"}},
                         {{"type", "BoxCollider"}},
                         {{"type", "PivraButton"}}}}});
    objects.push_back({{"name", "Other"}, {"position", {-4, 1, 0}}});
    // An EXPECT and not an ASSERT, because ASSERT returns from the function and cannot be used in
    // a constructor.
    EXPECT_TRUE(load(Json{{"objects", objects}}.dump())) << lastError();
    frames(1);
  }
  // Names of the objects that have played since the game began. Only Play events count, not
  // one-shots, and being a set it shows that a sound played but not how often.
  std::set<std::string> played() {
    std::set<std::string> out;
    for (const auto& e : AudioSystem::of(engine).events())
      if (e.kind == AudioEventKind::Play) out.insert(e.object);
    return out;
  }
  bool emitting(const char* name) { return engine.require(name).getComponent<ParticleSystem>().isPlaying(); }
};

TEST(FeedbackSounds, ClickReachesAllEighteenNamesAndNoOther) {
  FeedbackGame g;
  // If the pick is random and even, one given name is missed by 400 clicks with a chance of
  // (17/18)^400, about one in ten billion, so the test practically never fails by bad luck.
  for (int i = 0; i < 400; ++i) zentiko::click();
  std::set<std::string> expected;
  for (int k = 1; k <= 18; ++k) expected.insert(zentiko::clickName(k));
  EXPECT_EQ(g.played(), expected);
  // The expected set comes from clickName itself, so these two lines pin real spellings, one of
  // each style. The size check shows that no two numbers share a name, as a set would drop the
  // repeat.
  EXPECT_TRUE(expected.count("Click-12"));
  EXPECT_TRUE(expected.count("click_6"));
  EXPECT_EQ(expected.size(), 18u);
}

TEST(FeedbackSounds, HitMovesTheOneBurstToTheNewestSpot) {
  FeedbackGame g;
  zentiko::hit(g.engine.require("Thing"));
  EXPECT_EQ(g.engine.require("Hit_03").position(), Vec3(2, -1, 5));
  EXPECT_TRUE(g.emitting("Hit_03"));
  // The same Hit_03 object moves on to the second target, so a new hit takes the burst away from
  // the last one. This call also covers the name form.
  zentiko::hit("Other");
  EXPECT_EQ(g.engine.require("Hit_03").position(), Vec3(-4, 1, 0));
}

TEST(FeedbackSounds, ParticleShowersAndPraisePlayTheirOwnObjects) {
  FeedbackGame g;
  // The showers run from the fewest systems to the most. This one starts only the shared "last_2
  // (1)", so the later calls can each be seen to add their own set.
  zentiko::particles_3();
  EXPECT_EQ(g.played(), (std::set<std::string>{"particles_3"}));
  EXPECT_TRUE(g.emitting("last_2 (1)"));
  EXPECT_FALSE(g.emitting("particles_set_1"));
  EXPECT_FALSE(g.emitting("particles_set_2"));
  zentiko::particles_2();
  EXPECT_TRUE(g.emitting("particles_set_2"));
  EXPECT_EQ(g.played(), (std::set<std::string>{"particles_3"}));  // the same sound object
  zentiko::particles_1();
  EXPECT_TRUE(g.emitting("particles_set_1"));
  zentiko::amazing_u();
  zentiko::good_job();
  // Five calls but four names: the second and third showers share "particles_3", and the set keeps
  // it once.
  EXPECT_EQ(g.played(), (std::set<std::string>{"particles_3", "particle_1", "Amazing you did it", "Great job"}));

  // Muted, the calls still change what they change.
  AudioSystem::of(g.engine).setGlobalVolume(0);
  zentiko::hit("Thing");
  EXPECT_EQ(g.engine.require("Hit_03").position(), Vec3(2, -1, 5));
}

TEST(FeedbackSounds, EachPraiseLinePlaysItsOwnVoiceAndNoOther) {
  struct Case {
    void (*praise)();
    const char* voice;
  };
  for (const Case c : {Case{zentiko::amazing, "Amazing"}, Case{zentiko::amazing_u, "Amazing you did it"},
                       Case{zentiko::fantastic, "Fantastic"}, Case{zentiko::good_job, "Great job"},
                       Case{zentiko::nice, "Nice work"}, Case{zentiko::very_good, "Very good"},
                       Case{zentiko::outstanding, "Outstanding"}, Case{zentiko::splendid, "Splendid"}}) {
    // A new game for each line, since played() would otherwise still hold the voices of the
    // earlier ones.
    FeedbackGame g;
    c.praise();
    EXPECT_EQ(g.played(), (std::set<std::string>{c.voice}));
  }
}

TEST(FeedbackSounds, EachShowerStartsExactlyItsSystemsAndItsSound) {
  struct Case {
    void (*shower)();
    const char* sound;
    std::set<std::string> systems;
  };
  // Hit_03 belongs to no shower; it is listed so that a shower starting it by mistake would fail
  // the comparison.
  const std::vector<std::string> all = {"Hit_03", "particles_set_1", "particles_set_2", "last_2 (1)"};
  // The second shower has its own system but plays the sound object named "particles_3"; no
  // "particles_2" object exists in the scene.
  for (const Case& c : {Case{zentiko::particles_1, "particle_1", {"particles_set_1", "last_2 (1)"}},
                        Case{zentiko::particles_2, "particles_3", {"particles_set_2", "last_2 (1)"}},
                        Case{zentiko::particles_3, "particles_3", {"last_2 (1)"}}}) {
    SCOPED_TRACE(c.sound);
    FeedbackGame g;
    c.shower();
    EXPECT_EQ(g.played(), (std::set<std::string>{c.sound}));
    std::set<std::string> started;
    for (const auto& name : all)
      if (g.emitting(name.c_str())) started.insert(name);
    EXPECT_EQ(started, c.systems);
  }
}

TEST(FeedbackSwitches, EachSwitchActsOnItsOnePart) {
  FeedbackGame g;
  SceneObject& t = g.engine.require("Thing");
  // Each switch goes off and on again, so every part is enabled once more before the next is
  // tried. Calls alternate between the object form and the name form.
  zentiko::sprite_off(t);
  EXPECT_FALSE(t.getComponent<SpriteRenderer>().isEnabled());
  EXPECT_TRUE(t.getComponent<BoxCollider>().isEnabled());
  zentiko::sprite_on("Thing");
  EXPECT_TRUE(t.getComponent<SpriteRenderer>().isEnabled());
  zentiko::but_off("Thing");
  EXPECT_FALSE(t.getComponent<PivraButton>().isEnabled());
  EXPECT_TRUE(t.getComponent<SpriteRenderer>().isEnabled());
  zentiko::but_on(t);
  EXPECT_TRUE(t.getComponent<PivraButton>().isEnabled());
  zentiko::col_off("Thing");
  EXPECT_FALSE(t.getComponent<BoxCollider>().isEnabled());
  zentiko::col_on(t);
  EXPECT_TRUE(t.getComponent<BoxCollider>().isEnabled());
  // The layer is the sprite's sorting order, and a negative value is kept as given.
  zentiko::layer("Thing", -3);
  EXPECT_EQ(t.getComponent<SpriteRenderer>().sortingOrder, -3);
  // A missing object is a lookup failure, which the caller's guard turns into one line.
  g.engine.destroyNow(g.engine.require("Fantastic"));
  EXPECT_THROW(zentiko::fantastic(), LookupError);
}

}  // namespace
