// The friend as it ships: it cheers a success and never a mistake, answers
// a tap at once and never the same way twice in a row, stands in every stage
// watching what the child does, wears the outfit of the run, and in the bath
// its face follows the mud.

#include "shell/party_friend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/headless_runner.h"
#include "platform/media/audio_system.h"
#include "platform/physics/collider.h"
#include "platform/sprites/sprite_renderer.h"
#include "shell/party_record.h"
#include "support/motion_track.h"
#include "support/shipped_game.h"
#include "support/walkthrough_run.h"

using namespace platform;
using party::PartyFriend;
using testing_support::ShippedGame;
namespace fs = std::filesystem;

namespace {

PartyFriend& friendOf(Engine& e) { return e.requireComponent<PartyFriend>(); }

std::string pictureOf(PartyFriend& f) { return f.picture->getComponent<SpriteRenderer>().sprite.name(); }

// The reactions and pictures the friend shows over `seconds` of play.
struct Seen {
  std::set<std::string> reactions, pictures;
};
Seen watchFor(ShippedGame& g, double seconds) {
  Seen seen;
  PartyFriend& f = friendOf(g.engine);
  for (double t = 0; t < seconds; t += 1.0 / 60) {
    g.frames(1);
    if (!f.reaction().empty()) seen.reactions.insert(f.reaction());
    seen.pictures.insert(pictureOf(f));
  }
  return seen;
}

// A matching thing, grabbed off its centre, carried to a point and let go there.
void carry(ShippedGame& g, const char* thing, Vec3 to) {
  const Vec3 from = g.engine.require(thing).position();
  constexpr float dx = 0.25f, dy = -0.2f;
  g.drag(from.x + dx, from.y + dy, to.x + dx, to.y + dy, 0.6);
}

TEST(PartyFriend, AWrongDropInMatchingGetsAnOopsAndNoCheerARightDropACheer) {
  ShippedGame g;
  ASSERT_TRUE(g.start("Matching"));
  g.seconds(0.5);
  // The hat on the balloon's picture: nothing matched, and the friend says oops.
  carry(g, "Hat", g.engine.require("Item1").position());
  EXPECT_EQ(friendOf(g.engine).reaction(), "oops");
  EXPECT_EQ(pictureOf(friendOf(g.engine)), "character/friend_oops");
  const Seen afterMistake = watchFor(g, 4);
  EXPECT_EQ(afterMistake.reactions, std::set<std::string>{"oops"});
  EXPECT_EQ(afterMistake.pictures.count("matching/character_cheer"), 0u);
  EXPECT_EQ(friendOf(g.engine).reaction(), "") << "back to its idle self";

  // A thing let go on the rug, nowhere near a picture, is no mistake.
  carry(g, "Hat", {0.5f, -3.0f, 0});
  EXPECT_EQ(watchFor(g, 1).reactions, std::set<std::string>{});

  carry(g, "Hat", g.engine.require("Item0").position());
  EXPECT_EQ(friendOf(g.engine).reaction(), "cheer");
  EXPECT_EQ(pictureOf(friendOf(g.engine)), "matching/character_cheer");
}

// Left alone, the friend only blinks: no pose of an answer ever shows.
TEST(PartyFriend, LeftAloneItOnlyBlinks) {
  ShippedGame g;
  ASSERT_TRUE(g.start("Matching"));
  const Seen idle = watchFor(g, 20);
  EXPECT_EQ(idle.reactions, std::set<std::string>{});
  EXPECT_EQ(idle.pictures, (std::set<std::string>{"character/character_happy", "character/friend_blink"}));
}

TEST(PartyFriend, ATapIsAnsweredAtOnceAndTapsInARowNeverRepeatAnAnswer) {
  for (std::uint32_t seed : {1u, 7u}) {
    SCOPED_TRACE(seed);
    ShippedGame g(seed);
    ASSERT_TRUE(g.start("Scene1"));
    PartyFriend& f = friendOf(g.engine);
    const Vec3 feet = g.engine.require("Friend").position();
    std::map<std::string, int> answers;
    std::string last;
    for (int tap = 0; tap < 40; ++tap) {
      g.tap(feet.x + 0.3f, feet.y + 2.2f);  // the tummy, off the picture's centre line
      const std::string answer = f.reaction();
      ASSERT_FALSE(answer.empty()) << "tap " << tap;
      EXPECT_NE(answer, last) << "tap " << tap;
      EXPECT_NE(answer, "cheer") << "a tap is no success";
      last = answer;
      ++answers[answer];
      g.seconds(tap % 3 == 0 ? 1.5 : 0.1);  // some taps after the answer is over, some during it
    }
    EXPECT_EQ(answers.size(), 4u);
    for (const auto& [answer, times] : answers) EXPECT_GE(times, 4) << answer;
  }
}

TEST(PartyFriend, ACheerIsAHopAndAnOopsATiltThatComesBack) {
  ShippedGame g;
  ASSERT_TRUE(g.start("Scene1"));
  PartyFriend& f = friendOf(g.engine);
  SceneObject& body = g.engine.require("Friend");
  const float y = body.localPosition().y;

  f.react("cheer");
  using namespace testing_support;
  const MotionTrack hop = recordFor(g, 0.8, [&] { return body.localPosition().y; });
  EXPECT_TRUE(followsArc(hop, {.from = y, .to = y, .start = 0, .seconds = 0.45, .height = 0.55}));

  f.react("oops");
  const MotionTrack tilt = recordFor(g, 0.5, [&] { return body.localEulerAngles().z; });
  const MotionTrack out(tilt.begin(), tilt.begin() + 16), back(tilt.begin() + 15, tilt.end());
  EXPECT_TRUE(followsMove(out, {.from = 0, .to = 9, .start = 0, .seconds = 0.25, .curve = curve::outQuad}));
  MotionTrack backFromZero = back;
  for (MotionSample& s : backFromZero) s.time -= back.front().time;
  EXPECT_TRUE(followsMove(backFromZero,
                          {.from = 9, .to = 0, .start = 0, .seconds = 0.25, .curve = [](float k) { return k * k; }}));
  EXPECT_TRUE(staysStill(recordFor(g, 0.5, [&] { return body.localEulerAngles().z; })));

  // Answers on top of each other start from the friend at rest: it never drifts.
  for (int k = 0; k < 6; ++k) {
    f.react(k % 2 ? "jump" : "clap");
    g.seconds(0.1);
  }
  g.seconds(1.5);
  EXPECT_FLOAT_EQ(body.localPosition().y, y);
  EXPECT_FLOAT_EQ(body.localScale().x, 0.95f);
}

// The words of kit::reaction and the tap's own: each a picture of its own and a sound.
TEST(PartyFriend, EveryAnswerHasItsOwnPictureAndSound) {
  ShippedGame g;
  ASSERT_TRUE(g.start("Gift"));
  PartyFriend& f = friendOf(g.engine);
  std::set<std::string> pictures;
  for (const char* word : {"cheer", "oops", "giggle", "sniff", "lick", "clap", "jump", "watch", "wave"}) {
    SCOPED_TRACE(word);
    const auto before = AudioSystem::of(g.engine).count(AudioEventKind::OneShot, "Friend");
    f.react(word);
    g.frames(1);
    EXPECT_EQ(f.reaction(), word);
    pictures.insert(pictureOf(f));
    EXPECT_EQ(AudioSystem::of(g.engine).count(AudioEventKind::OneShot, "Friend"), before + 1);
  }
  EXPECT_EQ(pictures.size(), 9u);
  f.react("sing");
  EXPECT_EQ(g.engine.log().errorCount(), 1u);
  EXPECT_EQ(f.reaction(), "wave") << "an unknown word changes nothing";
}

struct Worn {
  const char* slot;
  std::string art;
};

TEST(PartyFriend, WearsTheOutfitOfTheRecordInEveryLaterSceneAndOnTheHomeMenu) {
  for (const char* scene : {"Mixing", "Baking", "Creaming", "Decoration", "Gift", "Scene1"}) {
    SCOPED_TRACE(scene);
    ShippedGame g;  // a fresh party: the outfit is set after it
    party::PartyRecord::current().outfit = {.glasses = 2, .bow = 5, .cap = 0, .pattern = 3};
    ASSERT_TRUE(g.start(scene));
    for (const Worn& w : {Worn{"Friend/Glasses", "dressup/glasses_2"}, Worn{"Friend/Bow", "dressup/bow_5"},
                          Worn{"Friend/Pattern", "dressup/pattern_3"}}) {
      auto& r = g.engine.findPath(w.slot)->getComponent<SpriteRenderer>();
      EXPECT_TRUE(r.isEnabled()) << w.slot;
      EXPECT_EQ(r.sprite.name(), w.art);
    }
    EXPECT_FALSE(g.engine.findPath("Friend/Cap")->getComponent<SpriteRenderer>().isEnabled()) << "no cap chosen";
    // The items sit on the friend's head and shirt while it answers.
    const Vec3 before = g.engine.findPath("Friend/Glasses")->position() - g.engine.require("Friend").position();
    friendOf(g.engine).react("jump");
    g.seconds(0.3);
    const Vec3 during = g.engine.findPath("Friend/Glasses")->position() - g.engine.require("Friend").position();
    EXPECT_NEAR(during.x, before.x, 1e-4);
    EXPECT_NEAR(during.y, before.y, 1e-4);
  }
  ShippedGame g;
  party::PartyRecord::current().outfit = {};
  ASSERT_TRUE(g.start("Gift"));
  for (const char* slot : {"Friend/Glasses", "Friend/Bow", "Friend/Cap", "Friend/Pattern"})
    EXPECT_FALSE(g.engine.findPath(slot)->getComponent<SpriteRenderer>().isEnabled()) << slot;
}

// Each stage's friend stands wholly inside the safe area and covers nothing
// the child presses or drops things on (where it stands is seen in shots).
TEST(PartyFriend, StandsInEveryStageWhollyInTheSafeAreaAndHidesNothing) {
  for (const std::string& stage : testing_support::shippedStages()) {
    SCOPED_TRACE(stage);
    ShippedGame g;
    ASSERT_TRUE(g.start(stage));
    g.seconds(3);  // everything has come in
    ASSERT_EQ(g.engine.findComponents<PartyFriend>().size(), 1u);
    PartyFriend& f = friendOf(g.engine);
    const SpriteBounds b = f.picture->getComponent<SpriteRenderer>().worldBounds();
    EXPECT_GE(b.min.x, -8.4f);
    EXPECT_LE(b.max.x, 8.4f);
    const OrientedBox box = f.object().getComponent<Collider>().worldBox();
    EXPECT_GE(box.half.x * 2, 1.3f) << "a finger and a half wide";
    EXPECT_GE(box.half.y * 2, 1.3f);
    if (stage == "Bath" || stage == "Dressup") continue;  // the friend is the one washed and dressed there
    g.engine.visitActive([&](SceneObject& o) {
      if (&o == &f.object() || o.isDescendantOf(f.object()) || !o.findComponent<Collider>()) return true;
      const auto* r = o.findComponent<SpriteRenderer>();
      if (!r || !r->sprite || !r->isEnabled()) return true;
      const SpriteBounds other = r->worldBounds();
      // The friend's canvas has a margin round the puppy: a quarter of a unit may touch.
      const bool apart = other.max.x < b.min.x + 0.25f || other.min.x > b.max.x - 0.25f ||
                         other.max.y < b.min.y + 0.25f || other.min.y > b.max.y - 0.25f;
      EXPECT_TRUE(apart) << o.path();
      return true;
    });
  }
}

// The whole game by pointer, as the walkthrough plays it: in each stage the
// friend answers that stage's own steps.
TEST(PartyFriend, AnswersEachStagesStepsOverTheWalkthrough) {
  party::PartyRecord::current().outfit = {};
  const fs::path data = fs::temp_directory_path() / "party-friend-walkthrough";
  fs::remove_all(data);
  std::ostringstream out, err;
  app::Runner runner(testing_support::walkthroughOptions(data.string()), out, err);
  std::map<std::string, std::set<std::string>> reactions;
  std::vector<std::string> bathFaces;
  app::RunnerHooks hooks;
  hooks.afterFrame = [&](Engine& e) {
    auto* f = e.findComponent<PartyFriend>();
    if (!f) return;
    const std::string scene = e.buildList().scenes[static_cast<std::size_t>(e.sceneIndex())].name;
    if (!f->reaction().empty()) reactions[scene].insert(f->reaction());
    if (scene == "Bath" && !f->reaction().empty()) return;
    if (scene == "Bath" && (bathFaces.empty() || bathFaces.back() != pictureOf(*f))) bathFaces.push_back(pictureOf(*f));
  };
  ASSERT_TRUE(runner.prepare(hooks)) << err.str();
  EXPECT_EQ(runner.run(hooks), 0) << err.str();
  const std::map<std::string, std::set<std::string>> expected = {
      {"Matching", {"cheer", "oops"}},  // it drops the hat on the balloon's picture first
      {"Bath", {"giggle", "cheer"}},   {"Dressup", {"cheer"}},   {"Mixing", {"sniff", "lick"}}, {"Baking", {"clap"}},
      {"Creaming", {"lick", "cheer"}}, {"Decoration", {"jump"}}, {"Gift", {"jump", "cheer"}},
  };
  for (const auto& [stage, words] : expected)
    for (const std::string& word : words) EXPECT_TRUE(reactions[stage].count(word)) << stage << ": " << word;
  for (const auto& [stage, seen] : reactions) {
    if (stage == "Matching") continue;
    EXPECT_FALSE(seen.count("oops")) << stage << ": the walkthrough errs nowhere else";
  }
  // Muddy and glum, then better once the head is rinsed, happy once clean.
  EXPECT_EQ(bathFaces, (std::vector<std::string>{"bath/pup_glum", "bath/pup_better", "bath/pup"}));
  fs::remove_all(data);
}

}  // namespace
