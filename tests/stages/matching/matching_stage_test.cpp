// The matching stage as it ships: what its code looks up is in its scene, and
// a child plays it by touch alone, a palm resting on the screen all along.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "input/button/pivra_button.h"
#include "input/drag/drag.h"
#include "platform/media/audio_system.h"
#include "platform/physics/collider.h"
#include "platform/sprites/sprite_renderer.h"
#include "shell/game_manager.h"
#include "shell/scene_flow.h"
#include "stages/kit/stage_hint.h"
#include "stages/kit/stage_kit.h"
#include "stages/kit/touch_answer.h"
#include "stages/matching/matching_guide.h"
#include "stages/matching/matching_names.h"
#include "support/shipped_game.h"

using namespace platform;
using testing_support::ShippedGame;
namespace names = matching::names;

namespace {

SceneObject& thing(Engine& e, int n) {
  const std::string tag = kit::numbered(names::kThingTag, n);
  SceneObject* t = e.findWithTag(tag);
  if (!t) throw LookupError("no thing tagged " + tag);
  return *t;
}

TEST(MatchingStage, ItsSceneHoldsEverythingItsCodeLooksUp) {
  ShippedGame g;
  ASSERT_TRUE(g.start("Matching"));
  Engine& e = g.engine;
  EXPECT_TRUE(e.require(names::kStage).findComponent<PlayingScene>());
  EXPECT_TRUE(e.require(names::kStage).findComponent<MatchingGuide>());
  EXPECT_TRUE(e.findComponent<kit::StageHint>());
  for (int n = 0; n < 5; ++n) {
    SCOPED_TRACE(n);
    SceneObject& t = thing(e, n);
    SceneObject& outline = e.require(names::kPicture + std::to_string(n));
    EXPECT_TRUE(t.findComponent<Drag>());
    EXPECT_TRUE(t.findComponent<kit::TouchAnswer>());
    auto* box = t.findComponent<BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_GE(box->size().x * t.lossyScale().x, 1.3f);
    // The outline is the thing's own shape, faint until matched, and takes no press.
    EXPECT_EQ(outline.getComponent<SpriteRenderer>().sprite.name(), t.getComponent<SpriteRenderer>().sprite.name());
    EXPECT_LT(outline.getComponent<SpriteRenderer>().color.a, 0.6f);
    EXPECT_FALSE(outline.findComponent<Collider>());
    // Nothing starts inside its outline, and every thing lies wholly on the 16:9 screen.
    auto bounds = t.getComponent<SpriteRenderer>().worldBounds();
    EXPECT_FALSE(outline.getComponent<SpriteRenderer>().worldBounds().containsXY(t.position()));
    EXPECT_GE(bounds.min.x, -8.4f);
    EXPECT_LE(bounds.max.x, 8.4f);
  }
  auto& next = e.require(names::kNext).getComponent<PivraButton>();
  EXPECT_EQ(next.targetObject.get(), &e.require(names::kStage));
  EXPECT_EQ(next.ActionUp, "next");
  EXPECT_GT(e.require(names::kNext).position().x, 11.1f + 0.5f);  // out of sight on the widest screens
}

// Where a child's finger takes a thing: off its centre.
constexpr Vec2 kGrab{0.35f, -0.3f};

// A touch drag with finger `id`, frame by frame, as a child slides a finger.
void slide(ShippedGame& g, int id, Vec2 from, Vec2 to) {
  g.input().touchDown(id, g.screen(from.x, from.y));
  g.frames(1);
  for (int i = 1; i <= 30; ++i) {
    const float k = static_cast<float>(i) / 30;
    g.input().touchMove(id, g.screen(from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k));
    g.frames(1);
  }
  g.input().touchUp(id, g.screen(to.x, to.y));
  g.frames(1);
}

TEST(MatchingStage, PlayedByTouchWithAPalmRestingFromEntryIntoTheBath) {
  ShippedGame g;
  ASSERT_TRUE(g.start("Matching"));
  Engine& e = g.engine;
  g.seconds(1);
  g.input().touchDown(9, g.screen(-8.7f, -4.8f));  // the palm, on the rug's corner
  g.frames(1);

  // Taps doubled on the hat: it squashes at each, and stays its own size,
  // the size of its picture on the shelf.
  const Vec3 hatHome = thing(e, 0).position();
  for (int tap = 0; tap < 4; ++tap) {
    g.input().touchDown(1, g.screen(hatHome.x + kGrab.x, hatHome.y + kGrab.y));
    g.frames(1);
    g.input().touchUp(1, g.screen(hatHome.x + kGrab.x, hatHome.y + kGrab.y));
    g.frames(2);
  }
  g.seconds(0.5);
  EXPECT_EQ(thing(e, 0).localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(thing(e, 0).position(), hatHome);

  // Dropped on another's picture, a thing goes back to where it was picked up.
  slide(g, 1, hatHome.xy() + kGrab, e.require(kit::numbered(names::kPicture, 1)).position().xy() + kGrab);
  EXPECT_EQ(thing(e, 0).position(), hatHome);
  EXPECT_EQ(GameManager::Instance().Count, 0);

  // Held by its top, the hat is let go with the finger on its own picture's
  // lower edge: its centre hangs below the picture, so back it goes.
  const SpriteBounds hatPicture =
      e.require(kit::numbered(names::kPicture, 0)).getComponent<SpriteRenderer>().worldBounds();
  const Vec2 byTheTop{0, 0.8f};
  const Vec2 fingerOnPicture{e.require(kit::numbered(names::kPicture, 0)).position().x, hatPicture.min.y + 0.15f};
  slide(g, 1, hatHome.xy() + byTheTop, fingerOnPicture);
  EXPECT_EQ(thing(e, 0).position(), hatHome);
  EXPECT_EQ(GameManager::Instance().Count, 0);
  EXPECT_LT(e.require(kit::numbered(names::kPicture, 0)).getComponent<SpriteRenderer>().color.a, 0.6f);

  std::set<std::string> heard;
  for (int n = 0; n < 5; ++n) {
    SCOPED_TRACE(n);
    slide(g, 1 + n, thing(e, n).position().xy() + kGrab,
          e.require(names::kPicture + std::to_string(n)).position().xy() + kGrab);
    g.frames(2);
    EXPECT_EQ(e.findWithTag(names::kThingTag + std::to_string(n)), nullptr);  // put away
    EXPECT_FLOAT_EQ(e.require(names::kPicture + std::to_string(n)).getComponent<SpriteRenderer>().color.a, 1);
  }
  EXPECT_EQ(GameManager::Instance().Count, 6);
  g.seconds(1.2);
  EXPECT_FLOAT_EQ(e.require(names::kNext).position().x, 4.17f);
  for (const auto& ev : AudioSystem::of(e).events()) heard.insert(ev.object);
  EXPECT_TRUE(heard.count("Feedback/Amazing"));  // the praise at the end
  EXPECT_TRUE(heard.count("Feedback/particle_1"));
  int cheers = 0;
  for (const auto& s : heard) cheers += s.rfind("Feedback/Sounds/", 0) == 0;
  EXPECT_GE(cheers, 1);

  const Vec3 next = e.require(names::kNext).position();
  g.input().touchDown(20, g.screen(next.x, next.y));
  g.frames(1);
  g.input().touchUp(20, g.screen(next.x, next.y));
  g.seconds(0.5);
  EXPECT_EQ(e.sceneIndex(), *e.buildList().indexOf("Matching") + 1);
  EXPECT_EQ(e.log().errorCount(), 0u);
}

}  // namespace
