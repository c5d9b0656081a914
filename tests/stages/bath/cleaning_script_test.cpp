// The bath stage's controller: the tool bar, the toy shelf's glide, the
// thrown toys and "Next".

#include "stages/bath/cleaning_script.h"

#include <gtest/gtest.h>

#include <functional>

#include "input/button/pivra_button.h"
#include "platform/animation/animation_player.h"
#include "platform/media/audio_system.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/sprites/ui.h"
#include "shell/game_manager.h"
#include "stages/bath/bath_fixture.h"
#include "stages/bath/bath_names.h"
#include "support/motion_track.h"

using namespace platform;
using namespace testing_support;
using bath_testing::BathFixture;
namespace names = bath::names;

namespace {

// One enabled component is enough to count as awake, so a false answer means that both the button
// and its animation are off.
bool awake(BathFixture& g, int icon) {
  SceneObject& o = g.at(names::kIcon + std::to_string(icon));
  return o.getComponent<PivraButton>().isEnabled() || o.getComponent<AnimationPlayer>().isEnabled();
}

// The comparison is exact on all three axes, so it holds only once the glide has ended on its
// target; callers must first let the full second pass.
bool handedOut(SceneObject& tool) {
  const Vec3 p = tool.position();
  return p.x == BathFixture::kHandOutX && p.y == BathFixture::kHandOutY && p.z == 0;
}

// Sends the tool bar's message for each icon on a fresh stage and checks the tool's flight, the
// state it leaves behind and which icons are still awake.
TEST(BathToolBar, EachIconPutsItselfToSleepAndHandsOutItsTool) {
  struct Case {
    int icon;
    const char* tool;  // what it hands out (nullptr: the shelf)
    float fromY;       // where that waits, far off to the right
    std::function<bool(BathFixture&)> done;
  };
  const Case cases[] = {
      {1, names::kShampoo, 0, [](BathFixture& g) { return handedOut(g.at(names::kShampoo)); }},
      {2, names::kSoap, 3,
       [](BathFixture& g) { return handedOut(g.at(names::kSoap)) && g.path(names::kBubbles).activeSelf(); }},
      {3, names::kTowel, -3,
       [](BathFixture& g) {
         // The towel's case also needs the collider of every drop to be enabled, so one drop left
         // disabled fails it.
         for (const auto& drop : g.path(names::kDrops).children())
           if (!drop->getComponent<BoxCollider>().isEnabled()) return false;
         return handedOut(g.at(names::kTowel));
       }},
      {4, nullptr, 0, [](BathFixture& g) { return g.path(names::kToyShelf).activeSelf(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon);
    // A new fixture for each case keeps a handed-out tool or a sleeping icon from carrying over
    // into the next case.
    BathFixture g;
    if (c.icon == 3) g.path(names::kDrops).setActive(true);  // the rinse shows the drops first
    g.engine.sendMessage(g.at("Stage"), "Btn", c.icon);
    if (c.tool) {
      // The whole hand-out: a second's even glide with one hop a unit high,
      // setting out from just past the right edge of the 16:9 window.
      SceneObject& tool = g.at(c.tool);
      // recordFor keeps one value per sample, so the heights are collected on the side from inside
      // the same sampler. They get time 0 for now.
      MotionTrack heights;
      const MotionTrack across = recordFor(g, 1.05, [&] {
        heights.push_back({0, tool.position().y});
        return tool.position().x;
      });
      // Copies the sample times over by index. This relies on the sampler having run once for each
      // entry in `across`, so both tracks describe the same frames.
      for (std::size_t k = 0; k < heights.size(); ++k) heights[k].time = across[k].time;
      EXPECT_TRUE(followsMove(across, {.from = 12.89f, .to = 5, .seconds = 1}));
      // The hop is measured on top of the climb or drop between the two heights: the soap goes
      // from 3 to 5, the towel from -3 to 5, both with the same one-unit arc.
      EXPECT_TRUE(followsArc(heights, {.from = c.fromY, .to = 5, .seconds = 1, .height = 1}));
    } else {
      g.seconds(1.05);
    }
    EXPECT_TRUE(c.done(g));
    // Only icon 1 may be awake, and only if it was not the one pressed. After icon 3 the expected
    // answers are true, false, false, false; after icon 1 all four are false.
    for (int other = 1; other <= 4; ++other) EXPECT_EQ(awake(g, other), other == 1 && c.icon != 1) << other;
    EXPECT_EQ(g.engine.log().errorCount(), 0u) << g.lastError();
  }
}

// 0 and 5 sit right beside the valid range. The wait is as long as a full hand-out, so a tool set
// moving by mistake would have left its resting x of 20 by then.
TEST(BathToolBar, NumbersOutsideOneToFourDoNothing) {
  for (int n : {0, 5, -1, 40}) {
    SCOPED_TRACE(n);
    BathFixture g;
    g.engine.sendMessage(g.at("Stage"), "Btn", n);
    g.seconds(1.05);
    EXPECT_TRUE(awake(g, 1));
    EXPECT_EQ(g.at(names::kShampoo).position().x, 20);
    EXPECT_FALSE(g.path(names::kToyShelf).activeSelf());
    EXPECT_EQ(g.engine.log().errorCount(), 0u) << g.lastError();
  }
}

TEST(BathToyShelf, GlidesOnceFromItsFarEndToItsStartHalfASecondAfterTheIcon) {
  BathFixture g;
  g.engine.sendMessage(g.at("Stage"), "Btn", 4);
  auto& list = g.path("Panelsss/P").getComponent<ScrollView>();
  // 0.3 is neither end of the list, so an untouched shelf can be told from one that has jumped to
  // its far end.
  list.setHorizontalNormalizedPosition(0.3f);
  // 0.48 s and then 0.04 s more straddle the half-second delay, at 0.48 and 0.52 s after the
  // message.
  g.seconds(0.48);
  EXPECT_EQ(g.infoCount("L"), 0);
  EXPECT_FLOAT_EQ(list.horizontalNormalizedPosition(), 0.3f);  // still waiting
  g.seconds(0.04);
  EXPECT_EQ(g.infoCount("L"), 1);
  // About 0.02 s of the two-second glide has run, so an even glide from 1 stands near 0.99.
  EXPECT_GT(list.horizontalNormalizedPosition(), 0.96f);  // from the far end
  g.seconds(1.0);                                         // half way through its two seconds
  // Now 1.02 s into the glide: 1 - 1.02 / 2 = 0.49, inside the tolerance around 0.5.
  EXPECT_NEAR(list.horizontalNormalizedPosition(), 0.5f, 0.03f);
  EXPECT_NEAR(list.verticalNormalizedPosition(), list.horizontalNormalizedPosition(), 1e-4f);
  g.seconds(1.1);
  EXPECT_EQ(list.horizontalNormalizedPosition(), 0.0f);
  EXPECT_EQ(list.verticalNormalizedPosition(), 0.0f);
  // Over: the child's own scrolling is left alone, and "L" was written once.
  list.setHorizontalNormalizedPosition(0.7f);
  // A glide still writing its position would pull the list off 0.7 during this half second.
  g.seconds(0.5);
  EXPECT_FLOAT_EQ(list.horizontalNormalizedPosition(), 0.7f);
  EXPECT_EQ(g.infoCount("L"), 1);
}

// Throws the toys one frame apart, so all five are in the air together and the fourth and fifth
// land after the count has already reached three.
TEST(BathToys, FiveTappedFastAllLandButNextSlidesInOnceASecondAfterTheThird) {
  BathFixture g;
  SceneObject& stage = g.at("Stage");
  SceneObject& next = g.at(names::kNext);
  const cleaningScript& controller = stage.getComponent<cleaningScript>();
  const int picks[] = {1, 2, 3, 1, 2};
  double thirdTap = 0;
  for (int k = 0; k < 5; ++k) {
    // k counts from 0, so 2 is the third throw. The clock is read before the message goes out,
    // which makes it the start of that toy's flight.
    if (k == 2) thirdTap = g.engine.clock().time;
    g.engine.sendMessage(stage, "Khelonay", picks[k]);
    g.frames(1);
  }
  SceneObject& thrown = g.at(names::kThrownToys);
  ASSERT_EQ(thrown.childCount(), 5u);
  const char* pictures[] = {"fx/duck", "fx/boat", "fx/fish", "fx/duck", "fx/boat"};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(thrown.child(k).getComponent<SpriteRenderer>().sprite.name(), pictures[k]);
    EXPECT_EQ(thrown.child(k).getComponent<SpriteRenderer>().sortingOrder, 1);  // behind the tub while it flies
  }

  // Steps frame by frame so that "Next" is seen resting at -20 in each frame before the third
  // landing, not just at the end.
  while (controller.landed() < 3) {
    EXPECT_EQ(next.position().x, -20);
    g.frames(1);
  }
  // The tolerance is a frame and a half at 60 frames a second, 0.025 s, because a landing can only
  // be noticed at a frame's end.
  EXPECT_NEAR(g.engine.clock().time - thirdTap, 1.0, 1.5 / 60);
  g.seconds(0.2);
  EXPECT_NE(next.position().x, -20);  // on its way
  g.seconds(1.0);
  EXPECT_FLOAT_EQ(next.position().x, -3.6f);

  // Landing places are checked against a box, not a fixed point; exact height and depth would be
  // too strict for the first and right for the second.
  for (const auto& toy : thrown.children()) {
    const Vec3 p = toy->position();
    EXPECT_GE(p.x, -1.62f);
    EXPECT_LE(p.x, 1.86f);
    EXPECT_GE(p.y, -0.51f);
    EXPECT_LE(p.y, -0.29f);
    EXPECT_EQ(p.z, 0);
    EXPECT_EQ(toy->getComponent<SpriteRenderer>().sortingOrder, 4);  // in front of the tub, landed
  }
  EXPECT_EQ(controller.landed(), 5);
  const AudioSystem& audio = AudioSystem::of(g.engine);
  // Landings four and five also find three or more toys in the tub, so a single burst shows that
  // the reward is not repeated, while each landing has its own splash.
  EXPECT_EQ(audio.count(AudioEventKind::Play, "particles_3"), 1u);  // one burst, with the one slide
  EXPECT_EQ(audio.count(AudioEventKind::Play, names::kSplashSound), 5u);
  EXPECT_EQ(g.engine.log().errorCount(), 0u) << g.lastError();
}

TEST(BathToys, AThrownToyHopsThreeUnitsHighIntoTheTubInASecond) {
  BathFixture g;
  g.engine.sendMessage(g.at("Stage"), "Khelonay", 2);
  SceneObject& toy = g.at(names::kThrownToys).child(0);
  // Read before any frame has run, so this is the toy's true starting point.
  const Vec3 from = toy.position();
  MotionTrack heights;
  const MotionTrack across = recordFor(g, 1.2, [&] {
    heights.push_back({0, toy.position().y});
    return toy.position().x;
  });
  for (std::size_t k = 0; k < heights.size(); ++k) heights[k].time = across[k].time;
  // The recording runs 0.2 s past the flight, so the toy is at rest here. Its own resting place
  // serves as the target of both checks, since the landing point may vary.
  const Vec3 landed = toy.position();
  EXPECT_TRUE(followsMove(across, {.from = from.x, .to = landed.x, .seconds = 1}));
  EXPECT_TRUE(followsArc(heights, {.from = from.y, .to = landed.y, .seconds = 1, .height = 3}));
}

TEST(BathToys, AToyNumberOutsideTheToysIsOneErrorLineAndNoToy) {
  BathFixture g;
  for (int bad : {4, -1}) {
    // Clearing the log for each number makes the count of one belong to that number alone.
    g.engine.log().clear();
    g.engine.sendMessage(g.at("Stage"), "Khelonay", bad);
    g.frames(1);
    EXPECT_EQ(g.engine.log().errorCount(), 1u);
    EXPECT_NE(g.lastError().find("Toys[" + std::to_string(bad) + "]"), std::string::npos) << g.lastError();
  }
  EXPECT_EQ(g.at(names::kThrownToys).childCount(), 0u);
  g.engine.sendMessage(g.at("Stage"), "Khelonay", 3);  // the game runs on
  EXPECT_EQ(g.at(names::kThrownToys).childCount(), 1u);
}

// The count survives the load itself and is reset in the first frame after it, so code that runs
// between the two still sees the old value.
TEST(BathStage, EnteringTheStageStartsItsCountAtZero) {
  BathFixture g;
  GameManager::Instance().Count = 7;  // whatever the stage before left
  ASSERT_TRUE(g.load(BathFixture::scene().dump()));
  EXPECT_EQ(GameManager::Instance().Count, 7);
  g.frames(1);
  EXPECT_EQ(GameManager::Instance().Count, 0);
}

}  // namespace
