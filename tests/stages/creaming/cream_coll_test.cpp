// The spoon's cream counter: every cream spot it reaches counts once, the
// 418th ends creaming, and none counts after that.

#include <gtest/gtest.h>

#include "creaming_fixture.h"
#include "platform/animation/particle_system.h"
#include "platform/media/audio_source.h"
#include "platform/physics/collider.h"
#include "shell/game_manager.h"
#include "stages/creaming/creaming_names.h"

using namespace platform;
using creaming_test::CreamingGame;
namespace names = creaming::names;

namespace {

// A cream spot where the spoon's head reaches.
SceneObject& spotUnderSpoon(CreamingGame& g, const char* tag = names::kCreamSpotTag) {
  SceneObject& spot = g.engine.createObject("Cream");
  spot.setTag(tag);
  spot.setPosition(g.at(names::kSpoon).position() + Vec3{0, 0, 50});
  spot.addComponent<BoxCollider>().setSize({0.1f, 0.1f, 1});
  return spot;
}

bool creamingOver(CreamingGame& g) { return g.engine.find(names::kSpoon) == nullptr; }

TEST(CreamColl, TheFourHundredAndEighteenthSpotEndsCreamingAndNoneCountsAfter) {
  GameManager::Instance().raycounnt = 300;  // left over from an earlier visit
  CreamingGame g;
  EXPECT_EQ(GameManager::Instance().raycounnt, 0);
  g.seconds(1.5);  // the spoon has hopped in
  const std::size_t linesBefore = g.engine.log().count("A");

  // A spot of another kind is not cream.
  SceneObject& other = spotUnderSpoon(g, names::kPipingSpotTag);
  g.frames(2);
  EXPECT_FALSE(other.removalPending());
  EXPECT_EQ(GameManager::Instance().raycounnt, 0);

  for (int n = 1; n <= 417; ++n) {
    spotUnderSpoon(g);
    g.frames(1);
  }
  EXPECT_EQ(GameManager::Instance().raycounnt, 417);
  EXPECT_EQ(g.engine.log().count("A") - linesBefore, 417u);
  EXPECT_EQ(g.plays(names::kSpreadSound), 417);  // each spot starts the cream sound again
  EXPECT_FALSE(creamingOver(g));
  EXPECT_FALSE(g.engine.findPath("Icon1")->activeSelf());

  // The last spot and two more reach the spoon in the same step.
  spotUnderSpoon(g);
  SceneObject& late1 = spotUnderSpoon(g);
  SceneObject& late2 = spotUnderSpoon(g);
  g.frames(2);
  EXPECT_EQ(GameManager::Instance().raycounnt, 418);
  EXPECT_EQ(g.engine.log().count("A") - linesBefore, 418u);
  EXPECT_FALSE(late1.removalPending() || late1.removed());
  EXPECT_FALSE(late2.removalPending() || late2.removed());
  EXPECT_TRUE(creamingOver(g));
  for (const char* gone : {names::kTrail, names::kBowl}) EXPECT_EQ(g.engine.find(gone), nullptr) << gone;
  EXPECT_FALSE(g.at(names::kSpreadSound).getComponent<AudioSource>().isPlaying());
  EXPECT_EQ(g.renderer("cake-plate/cake (1)").maskInteraction, MaskInteraction::None);
  for (const char* icon : {"Icon1", "Icon2", "Icon3"}) EXPECT_TRUE(g.engine.findPath(icon)->activeSelf()) << icon;
  EXPECT_EQ(g.plays("Amazing"), 1);
  EXPECT_EQ(g.plays("particles_3"), 1);
  EXPECT_TRUE(g.at("last_2 (1)").getComponent<ParticleSystem>().isPlaying());
  g.frames(2);
  EXPECT_NE(g.at("Icon1").localScale(), (Vec3{1, 1, 1})) << "Icon1's own animation plays";
  // The plate comes to the middle with a punch, and rests at its size.
  g.seconds(1.1);
  EXPECT_NEAR(g.at(names::kPlate).position().x, 0, 1e-4);
  EXPECT_NEAR(g.at(names::kPlate).position().y, -1.06f, 1e-4);
  EXPECT_LT((g.at(names::kPlate).localScale() - Vec3{1, 1, 1}).length(), 1e-3f);
  g.frames(10);
  EXPECT_EQ(GameManager::Instance().raycounnt, 418);
  EXPECT_EQ(g.engine.log().errorCount(), 0u) << g.lastError();
}

}  // namespace
