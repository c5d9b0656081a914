// The creaming stage's controller: the entry hops, the icons and their
// panels with the list's glide, the choices of cone, necklace and fruit, the
// cone coming and going with its panel, and "Next" rising once one of each
// kind is chosen.

#include <gtest/gtest.h>

#include <string>

#include "creaming_fixture.h"
#include "platform/physics/collider.h"
#include "stages/creaming/creaming_names.h"
#include "stages/creaming/piping_col.h"
#include "support/motion_track.h"

using namespace platform;
using creaming_test::CreamingGame;
namespace names = creaming::names;

namespace {

TEST(CreamingScript, ThePlateTheBowlAndTheSpoonHopInOneAfterAnother) {
  struct Case {
    const char* name;
    Vec3 rest;
    double landed;  // seconds after the first frame
  };
  const Case cases[] = {{names::kPlate, {2.36f, -1.06f, 0}, 0.5},
                        {names::kBowl, {-2.9f, -0.83f, 0}, 1.0},
                        {names::kSpoon, {-3.48f, 0.07f, 0}, 1.3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CreamingGame h;
    h.seconds(c.landed - 0.1);
    EXPECT_GT((h.at(c.name).position() - c.rest).length(), 0.05f) << "still on its way";
    h.seconds(0.15);
    EXPECT_LT((h.at(c.name).position() - c.rest).length(), 1e-3f);
  }
}

TEST(CreamingScript, EachIconOpensItsPanelAndEveryNumberStartsTheListsGlide) {
  struct Case {
    int select;
    bool cones, necklaces, fruits, outline, coneAway;
  };
  // Before each press the necklace panel is open and the cone stands beside the cake.
  const Case cases[] = {{1, true, false, false, true, false},  {2, false, true, false, false, true},
                        {3, false, false, true, false, true},  {0, false, true, false, false, false},
                        {4, false, true, false, false, false}, {-2, false, true, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.select);
    CreamingGame g;
    for (const char* icon : {"Icon1", "Icon2", "Icon3"}) g.path(icon).setActive(true);  // creaming is done
    g.path("P/List/Necklaces").setActive(true);
    ScrollView& list = g.at("P").getComponent<ScrollView>();
    list.setVerticalNormalizedPosition(0.5f);
    g.send("Btn", c.select);
    g.frames(1);
    EXPECT_EQ(g.path("P/List/Cones").activeSelf(), c.cones);
    EXPECT_EQ(g.path("P/List/Necklaces").activeSelf(), c.necklaces);
    EXPECT_EQ(g.path("P/List/Fruits").activeSelf(), c.fruits);
    EXPECT_EQ(g.renderer("cake-plate/Outline").isEnabled(), c.outline);
    EXPECT_NEAR(g.at(names::kCone).position().y, c.coneAway ? -20.0f : -1.44f, 1e-4);
    EXPECT_EQ(g.engine.log().errorCount(), 0u) << g.lastError();
    // Half a second later the list jumps to its top and glides down to its end over two seconds.
    g.seconds(0.45);
    EXPECT_FALSE(g.engine.log().contains("L"));
    g.seconds(0.1);
    EXPECT_TRUE(g.engine.log().contains("L"));
    EXPECT_GT(list.verticalNormalizedPosition(), 0.9f);
    g.seconds(1.0);
    EXPECT_NEAR(list.verticalNormalizedPosition(), 0.5f, 0.05f);
    g.seconds(1.1);
    EXPECT_NEAR(list.verticalNormalizedPosition(), 0.0f, 1e-4);
  }
}

// The cone's nozzle over a spot, the cone in hand (or rising by itself).
void pipeOver(CreamingGame& g, SceneObject& spot, bool inHand = true) {
  if (inHand) g.stage().coneTaken(g.at(names::kCone).position());
  SceneObject& nozzle = g.engine.createObject("Nozzle");
  nozzle.setPosition(spot.position());
  auto& box = nozzle.addComponent<BoxCollider>();
  box.setSize({0.3f, 0.3f, 1});
  box.setIsTrigger(true);
  nozzle.addComponent<pipingcol>();
  g.frames(3);
  g.engine.destroy(nozzle);
  g.frames(1);
  if (inHand) g.stage().coneLetGo();
}

TEST(CreamingScript, AConeArmsTheSpotsNotPipedYetAndEachPipedSpotKeepsTheColourItWasPipedIn) {
  CreamingGame g;
  g.seconds(1.5);  // the plate has landed
  SceneObject& spots = g.path("cake-plate/Upperlayer");
  auto armed = [&](std::size_t k) { return spots.child(k).getComponent<BoxCollider>().isEnabled(); };
  // The piped layers of the two cones are drawn at orders 5 and 6: a piped
  // spot's mask shows the one it was piped with there, and no other.
  auto shows = [&](std::size_t k, int order) {
    const auto& mask = spots.child(k).getComponent<SpriteMask>();
    return mask.isEnabled() && mask.affects(order);
  };
  g.send("ConeSelect", 1);
  EXPECT_TRUE(g.engine.log().contains("A1"));
  EXPECT_EQ(g.stage().B, 1);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_TRUE(armed(k) && !shows(k, 5) && !shows(k, 6)) << k;
  EXPECT_EQ(g.renderer("cake-plate/UpLayer/Piped1").sprite.name(), "t/layer1");
  EXPECT_FALSE(g.renderer("cake-plate/UpLayer/Piped2").sprite);

  // The cone overshooting on its way up pipes nothing: only the child pipes.
  pipeOver(g, spots.child(1), false);
  EXPECT_TRUE(armed(1) && !shows(1, 5));
  pipeOver(g, spots.child(1));
  EXPECT_TRUE(armed(0) && armed(2));
  EXPECT_FALSE(armed(1));
  EXPECT_TRUE(shows(1, 5));
  EXPECT_FALSE(shows(1, 6));
  // Something that is not a piping spot is left alone.
  spots.child(0).setTag("Untagged");
  pipeOver(g, spots.child(0));
  EXPECT_TRUE(armed(0));
  EXPECT_FALSE(shows(0, 5));
  spots.child(0).setTag(names::kPipingSpotTag);

  // A second cone: the spot piped with the first keeps its colour.
  g.send("ConeSelect", 2);
  EXPECT_EQ(g.stage().B, 2);
  EXPECT_TRUE(armed(0) && armed(2));
  EXPECT_FALSE(armed(1));
  EXPECT_TRUE(shows(1, 5) && !shows(1, 6));
  EXPECT_EQ(g.renderer("cake-plate/UpLayer/Piped1").sprite.name(), "t/layer1");
  EXPECT_EQ(g.renderer("cake-plate/UpLayer/Piped2").sprite.name(), "t/layer2");
  EXPECT_EQ(g.renderer(names::kCone).sprite.name(), "t/cone2");
  pipeOver(g, spots.child(2));
  EXPECT_TRUE(shows(2, 6) && !shows(2, 5));

  // The first cone once more: only the spot never piped waits for it.
  g.send("ConeSelect", 1);
  EXPECT_TRUE(armed(0));
  EXPECT_FALSE(armed(1) || armed(2));
  EXPECT_TRUE(shows(1, 5) && shows(2, 6));
  EXPECT_EQ(g.engine.log().errorCount(), 0u) << g.lastError();
}

TEST(CreamingScript, TheConeRisesWhenChosenGoesWithTheOtherPanelsAndComesBackWithItsOwn) {
  CreamingGame g;
  for (const char* icon : {"Icon1", "Icon2", "Icon3"}) g.path(icon).setActive(true);  // creaming is done
  SceneObject& cone = g.at(names::kCone);
  cone.setPosition({2.53f, -20, 0});  // below every window, as it waits in the shipped scene
  auto height = [&] { return cone.position().y; };
  using testing_support::curve::inOutBack;

  // Before a cone is chosen its panel brings none.
  g.send("Btn", 1);
  EXPECT_TRUE(testing_support::staysStill(testing_support::recordFor(g, 2, height)));
  // Chosen, it rises after a second; a second choice on its way does not start it again.
  g.send("ConeSelect", 1);
  auto rise = testing_support::recordFor(g, 0.5, height);
  g.send("ConeSelect", 2);
  const auto more = testing_support::recordFor(g, 2, height);
  for (const auto& s : more) rise.push_back({s.time + 0.5, s.value});
  EXPECT_TRUE(
      testing_support::followsMove(rise, {.from = -9, .to = -1.44f, .start = 1, .seconds = 1, .curve = inOutBack}));
  // Chosen again while up, it stays in place and changes colour.
  g.send("ConeSelect", 1);
  EXPECT_TRUE(testing_support::staysStill(testing_support::recordFor(g, 2.5, height)));
  EXPECT_EQ(g.renderer(names::kCone).sprite.name(), "t/cone1");

  // The necklaces' panel sends it away; the cones' panel brings it back at once.
  g.send("Btn", 2);
  g.frames(1);
  EXPECT_NEAR(height(), -20.0f, 1e-4);
  g.send("Btn", 1);
  EXPECT_TRUE(testing_support::followsMove(testing_support::recordFor(g, 1.5, height),
                                           {.from = -9, .to = -1.44f, .seconds = 1, .curve = inOutBack}));
  // Another panel opened while it rises: it goes, and does not come up behind the panel.
  g.send("Btn", 3);
  g.frames(1);
  g.send("Btn", 1);
  g.seconds(0.4);
  g.send("Btn", 3);
  g.frames(1);
  EXPECT_TRUE(testing_support::staysStill(testing_support::recordFor(g, 2, height)));
  EXPECT_NEAR(height(), -20.0f, 1e-4);
  EXPECT_EQ(g.engine.log().errorCount(), 0u) << g.lastError();
}

TEST(CreamingScript, AChoiceOutsideItsListIsOneErrorLineAndChangesNothing) {
  struct Case {
    const char* operation;
    int number;
    const char* list;
  };
  const Case cases[] = {{"ConeSelect", 3, "Layers[3]"},
                        {"ConeSelect", -1, "Layers[-1]"},
                        {"Necklase", 3, "Necklaseeesss[3]"},
                        {"Fruits", 7, "phall[7]"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.operation) + " " + std::to_string(c.number));
    CreamingGame g;
    g.send(c.operation, c.number);
    g.frames(1);
    ASSERT_EQ(g.engine.log().errorCount(), 1u);
    EXPECT_NE(g.lastError().find(c.list), std::string::npos) << g.lastError();
    EXPECT_EQ(g.stage().B, 0);
    EXPECT_EQ(g.stage().lastFruitOrder(), 10);
    EXPECT_FALSE(g.renderer("cake-plate/Layer1").isEnabled());
    EXPECT_FALSE(g.path("cake-plate/Upperlayer").child(0).getComponent<BoxCollider>().isEnabled());
    EXPECT_EQ(g.engine.find(names::kFruit), nullptr);
    EXPECT_EQ(g.clicks(), 0);
    // The kind was not counted as chosen: the other two kinds do not bring "Next".
    for (const char* other : {"ConeSelect", "Necklase", "Fruits"})
      if (std::string(other) != c.operation) g.send(other, 1);
    g.seconds(1.1);
    EXPECT_NEAR(g.at(names::kNext).position().y, -9.0f, 1e-4);
  }
}

TEST(CreamingScript, FruitsHopOntoTheCakeEachDrawnAboveTheLast) {
  CreamingGame g;
  g.send("Fruits", 2);
  g.send("Fruits", 1);
  g.send("Fruits", 2);
  g.seconds(1.1);
  std::vector<SceneObject*> fruits;
  g.engine.forEachObject([&](SceneObject& o) {
    if (o.name() == names::kFruit) fruits.push_back(&o);
  });
  ASSERT_EQ(fruits.size(), 3u);
  const char* pictures[] = {"t/fruit2", "t/fruit1", "t/fruit2"};
  for (std::size_t k = 0; k < 3; ++k) {
    auto& r = fruits[k]->getComponent<SpriteRenderer>();
    EXPECT_EQ(r.sortingOrder, 11 + static_cast<int>(k));
    EXPECT_EQ(r.sprite.name(), pictures[k]);
    const Vec3 p = fruits[k]->position();
    EXPECT_GE(p.x, -1.83f);
    EXPECT_LE(p.x, 1.78f);
    EXPECT_GE(p.y, -1.66f);
    EXPECT_LE(p.y, 1.07f);
    EXPECT_EQ(p.z, 0);
    EXPECT_EQ(fruits[k]->parent(), nullptr);
  }
  EXPECT_EQ(g.engine.log().errorCount(), 0u) << g.lastError();
}

TEST(CreamingScript, NextRisesOnTheFrameTheThirdKindIsChosenAndAgainAfterThreeMore) {
  CreamingGame g;
  SceneObject& next = g.at(names::kNext);
  auto risen = [&] { return std::abs(next.position().y - -1.96f) < 1e-3f; };
  g.send("Necklase", 2);
  g.send("Fruits", 1);
  g.seconds(1.1);
  EXPECT_FALSE(risen());
  g.send("Necklase", 1);  // the same kind again
  g.seconds(1.1);
  EXPECT_FALSE(risen());
  g.send("ConeSelect", 1);
  g.frames(1);
  EXPECT_LT(next.position().y, -9.0f + 0.01f) << "the tween starts with the frame that saw all three";
  g.seconds(1.0);
  EXPECT_TRUE(risen());

  // Down again by hand: two kinds do not bring it back, the third does.
  next.setPosition({5.6f, -9, 0});
  g.send("ConeSelect", 2);
  g.send("Fruits", 2);
  g.seconds(1.1);
  EXPECT_NEAR(next.position().y, -9.0f, 1e-4);
  g.send("Necklase", 2);
  g.seconds(1.1);
  EXPECT_TRUE(risen());
  EXPECT_EQ(g.engine.log().errorCount(), 0u) << g.lastError();
}

}  // namespace
