// The dress-up stage's rules on a small scene: the category switch, the
// items that hop onto their slots, the finish, the popper, waiting choices,
// the shirt pattern and bad item numbers.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "stages/dressup/dressup_game.h"
#include "stages/dressup/dressup_names.h"
#include "support/motion_track.h"

using namespace platform;
using dressup_testing::DressupGame;
using namespace testing_support;
namespace names = dressup::names;

namespace {

constexpr float kLanded = 1.05f;  // seconds after a tap: the hop is over

float inOutQuart(float k) { return k < 0.5f ? 8 * k * k * k * k : 1 - 8 * (1 - k) * (1 - k) * (1 - k) * (1 - k); }

TEST(DressingScript, EachIconOpensItsPanelAndClosesTheOthersAndOtherNumbersOnlyClick) {
  struct Case {
    int select;
    int shownPanel;    // -1: the panels are left as they were (all open)
    const char* icon;  // where the hit burst goes; nullptr: nowhere
  };
  const Case cases[] = {{1, 0, names::kGlassesIcon},
                        {2, 1, names::kBowsIcon},
                        {3, 2, names::kCapsIcon},
                        {0, -1, nullptr},
                        {4, -1, nullptr},
                        {-1, -1, nullptr}};
  const char* panels[] = {"Panel A", "Panel B", "Panel C"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.select);
    DressupGame g;
    const Vec3 burstBefore = g.engine.require("Hit_03").position();
    g.engine.sendMessage(g.engine.require(names::kStage), "Btn", c.select);
    EXPECT_EQ(g.clicks(), 1u);
    for (int p = 0; p < 3; ++p)
      EXPECT_EQ(g.engine.findPath(panels[p])->activeSelf(), c.shownPanel < 0 || c.shownPanel == p) << panels[p];
    if (c.icon) {
      EXPECT_EQ(g.engine.require("Hit_03").position(), g.engine.require(c.icon).position());
      EXPECT_TRUE(g.playing("Hit_03"));
    } else {
      EXPECT_EQ(g.engine.require("Hit_03").position(), burstBefore);
      EXPECT_FALSE(g.playing("Hit_03"));
    }
    EXPECT_EQ(g.engine.log().errorCount(), 0u);
  }
}

TEST(ToppingScript, AChosenItemHopsFromTheFingerOntoItsSlotAndDressesIt) {
  struct Case {
    const char* operation;
    int number;
    const char* slot;
    Vec3 slotAt;
    const char* picture;
    float (*hop)(float);  // the ease of the whole flight, arc and all
  };
  const Case cases[] = {{"Glasses", 2, names::kGlassesSlot, DressupGame::kGlassesSlot, "fx/g2", curve::outQuad},
                        {"Bow", 2, names::kBowSlot, DressupGame::kBowSlot, "fx/b2", inOutQuart},
                        {"Cap", 1, names::kCapSlot, DressupGame::kCapSlot, "fx/c1", curve::inOutQuad},
                        {"PatternToping", 2, names::kPatternSlot, DressupGame::kShirtSlot, "fx/p2", curve::outQuad}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    DressupGame g;
    g.pointerAt(3, -2);
    g.choose(c.operation, c.number);
    ASSERT_EQ(g.copies().size(), 1u);
    SceneObject& copy = *g.copies()[0];
    EXPECT_EQ(copy.getComponent<SpriteRenderer>().sprite.name(), c.picture);
    EXPECT_NEAR(copy.position().x, 3, 1e-3);
    EXPECT_NEAR(copy.position().y, -2, 1e-3);
    EXPECT_NEAR(copy.position().z, 0, 1e-3);
    EXPECT_NE(g.shown(c.slot), c.picture);

    // One hop of a unit high over the line from the finger to the slot, all of it on the item's ease.
    std::vector<float> heights;
    MotionTrack across = recordFor(g, kLanded, [&] {
      heights.push_back(copy.position().y);
      return copy.position().x;
    });
    MotionTrack up = across;
    for (std::size_t k = 0; k < up.size(); ++k) up[k].value = heights[k];
    EXPECT_TRUE(followsMove(across, {.from = 3, .to = c.slotAt.x, .seconds = 1, .curve = c.hop}));
    EXPECT_TRUE(followsArc(up, {.from = -2, .to = c.slotAt.y, .seconds = 1, .height = 1, .curve = c.hop}));
    EXPECT_NEAR(copy.position().x, c.slotAt.x, 1e-3);
    EXPECT_NEAR(copy.position().y, c.slotAt.y, 1e-3);
    // Grown on the way to the size of the copies' parent: the size of the slot.
    EXPECT_NEAR(copy.lossyScale().x, 2, 1e-3);
    EXPECT_EQ(g.shown(c.slot), c.picture);
    EXPECT_EQ(g.engine.require("Hit_03").position(), c.slotAt);
    EXPECT_EQ(g.cheers(), 1u);
    EXPECT_EQ(g.count("Delete"), 1u);

    g.seconds(1);
    EXPECT_TRUE(g.copies().empty());  // gone 2 s after the tap
    EXPECT_EQ(g.engine.log().errorCount(), 0u) << g.lastError();
  }
}

TEST(ToppingScript, ALandingShowsTheChoiceOfTheMomentItLands) {
  DressupGame g;
  g.choose("Glasses", 1);
  g.seconds(0.5);
  g.choose("Glasses", 3);  // while the first pair is still in the air
  g.seconds(0.6);
  EXPECT_EQ(g.count("Delete"), 1u);
  EXPECT_EQ(g.shown(names::kGlassesSlot), "fx/g3");
  g.seconds(0.5);
  EXPECT_EQ(g.count("Delete"), 2u);
  EXPECT_EQ(g.shown(names::kGlassesSlot), "fx/g3");
}

TEST(ToppingScript, NextSlidesInOnTheLandingThatCompletesAllThreeInAnyOrder) {
  std::array<const char*, 3> order = {"Bow", "Cap", "Glasses"};  // sorted, for every permutation
  do {
    SCOPED_TRACE(std::string(order[0]) + " " + order[1] + " " + order[2]);
    DressupGame g;
    for (int k = 0; k < 2; ++k) {
      g.choose(order[k], 1);
      g.seconds(kLanded);
    }
    EXPECT_EQ(g.count("DOne Sprite"), 0u);
    EXPECT_FALSE(g.playing("particles_set_1"));

    g.choose(order[2], 1);
    g.seconds(kLanded);
    EXPECT_EQ(g.count("DOne Sprite"), 1u);
    EXPECT_TRUE(g.playing("particles_set_1"));
    EXPECT_EQ(g.played("particle_1"), 1u);
    EXPECT_FLOAT_EQ(g.engine.require(names::kNext).position().x, 12);  // it waits a second
    g.seconds(2);
    EXPECT_NEAR(g.engine.require(names::kNext).position().x, 3.97f, 1e-3);

    // A change afterwards praises again and leaves "Next" where it is.
    g.choose(order[0], 2);
    g.seconds(kLanded + 2);
    EXPECT_EQ(g.count("DOne Sprite"), 2u);
    EXPECT_NEAR(g.engine.require(names::kNext).position().x, 3.97f, 1e-3);
    EXPECT_EQ(g.engine.log().errorCount(), 0u) << g.lastError();
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST(ToppingScript, ThePopperGrowsOnlyOnAGlassesThrowAfterAllThreeAreOn) {
  DressupGame g;
  auto popper = [&] { return g.engine.require(names::kPopper).localScale(); };
  g.choose("Glasses", 1);  // a glasses throw, but too early
  g.seconds(kLanded);
  g.choose("Bow", 1);
  g.seconds(kLanded);
  g.choose("Cap", 1);
  g.seconds(3);
  g.choose("Bow", 2);  // after all three, but not glasses
  g.seconds(3);
  EXPECT_EQ(popper(), Vec3(0, 0, 0));
  const std::size_t praised = g.count("DOne Sprite");

  g.choose("Glasses", 2);
  EXPECT_EQ(g.count("DOne Sprite"), praised + 1);  // at the throw, before the landing
  g.seconds(0.9);
  EXPECT_EQ(popper(), Vec3(0, 0, 0));  // it waits a second, then bounces up
  g.seconds(1.2);
  EXPECT_EQ(popper(), Vec3(1, 1, 1));

  g.dresser().crea();
  EXPECT_TRUE(g.playing(names::kPopperConfetti));
  EXPECT_TRUE(g.playing(names::kPopperStars));
  EXPECT_EQ(g.played(names::kPopperSound), 1u);
}

TEST(ToppingScript, ChoicesWaitWhileThePointerIsOutOfReachAndThenGoTogetherInOrder) {
  DressupGame g;
  int pressSteps = 0;
  g.dresser().subscribeActionDown([&] { ++pressSteps; });
  const Vec2 farAway = g.screen(-14, 0);
  g.input().pointerMove(farAway);
  g.frames(1);
  g.choose("Cap", 2);
  g.choose("PatternToping", 1);
  g.choose("Glasses", 3);
  g.choose("Bow", 1);
  EXPECT_EQ(pressSteps, 4);
  EXPECT_EQ(g.count("Started Eating"), 0u);
  EXPECT_TRUE(g.copies().empty());
  g.seconds(1.5);
  EXPECT_EQ(g.count("Delete"), 0u);

  // A press on the dresser's own object inside reach throws them all at once.
  g.tap(-3, -2);
  EXPECT_EQ(pressSteps, 5);
  EXPECT_EQ(g.count("Started Eating"), 1u);
  EXPECT_EQ(g.count("Started Toppings"), 4u);
  std::vector<std::string> thrown;
  for (const auto& copy : g.copies()) thrown.push_back(copy->getComponent<SpriteRenderer>().sprite.name());
  EXPECT_EQ(thrown, (std::vector<std::string>{"fx/g3", "fx/b1", "fx/c2", "fx/p1"}));
  EXPECT_EQ(g.played(names::kPatternSound), 1u);  // the pattern's own sound

  // With nothing waiting, a press only says so.
  g.tap(-3, -2);
  EXPECT_EQ(g.count("Started Eating"), 2u);
  EXPECT_EQ(g.count("Started Toppings"), 4u);
  EXPECT_EQ(g.engine.log().errorCount(), 0u) << g.lastError();
}

TEST(ToppingScript, APatternDressesTheShirtAndLeavesTheCapAlone) {
  DressupGame g;
  g.choose("Glasses", 1);
  g.choose("Bow", 1);
  g.seconds(kLanded);
  g.choose("PatternToping", 2);
  g.seconds(kLanded);
  EXPECT_EQ(g.shown(names::kPatternSlot), "fx/p2");
  EXPECT_EQ(g.shown(names::kCapSlot), "");
  EXPECT_FALSE(g.dresser().dressed(2));
  EXPECT_EQ(g.count("DOne Sprite"), 0u);
  g.seconds(2);
  EXPECT_FLOAT_EQ(g.engine.require(names::kNext).position().x, 12);

  g.choose("Cap", 2);
  g.seconds(kLanded);
  EXPECT_EQ(g.shown(names::kCapSlot), "fx/c2");
  EXPECT_EQ(g.shown(names::kPatternSlot), "fx/p2");
  EXPECT_EQ(g.count("DOne Sprite"), 1u);
}

TEST(ToppingScript, AnItemNumberOutsideItsListIsOneErrorLineAndBlocksNothing) {
  struct Case {
    const char* operation;
    int number;
    const char* named;  // the error line names the list and the number
  };
  const Case cases[] = {{"Glasses", 4, "topping1[4]"},
                        {"Bow", -1, "topping2[-1]"},
                        {"Cap", 3, "topping3[3]"},
                        {"PatternToping", 99, "topping4[99]"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    DressupGame g;
    g.choose(c.operation, c.number);
    EXPECT_EQ(g.engine.log().errorCount(), 1u);
    EXPECT_NE(g.lastError().find(c.named), std::string::npos) << g.lastError();
    EXPECT_TRUE(g.copies().empty());
    EXPECT_EQ(g.count("Started Eating"), 0u);

    // The refused number is not left waiting: the next choice goes alone.
    g.choose("Bow", 2);
    ASSERT_EQ(g.copies().size(), 1u);
    g.seconds(kLanded);
    EXPECT_EQ(g.shown(names::kBowSlot), "fx/b2");
    EXPECT_EQ(g.engine.log().errorCount(), 1u);
  }
}

}  // namespace
