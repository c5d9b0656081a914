/*
 * Checks a sprite renderer's world bounds and its picking of sprites by id. The bounds tests place
 * an object, give its renderer a sprite and compare the resulting box with corners worked out by
 * hand, first alone and then under a scaled parent. The id test switches sprites within the
 * collection of the one currently shown, so a sprite has to be set before ids mean anything.
 */
#include "platform/sprites/sprite_renderer.h"

#include <gtest/gtest.h>

#include "sprite_fixture.h"

namespace {

using namespace sprite_testing;

// Compares x and y only; the z of the box goes unchecked, which is why the cases give two numbers
// per corner.
void expectNear(Vec3 actual, Vec3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
}

TEST(SpriteRendererBounds, FollowTheTransformPivotAndFlips) {
  struct Case {
    const char* what;
    const char* sprite;  // button_up is 2 x 1, next 2.4 x 2.4 with its pivot at the bottom centre
    Vec3 position, euler, scale;
    bool flipY;
    Vec3 min, max;
  };
  // Scaled and turned: 2 x 1 grows to 4 x 1, and the quarter turn makes it 1 wide and 4 high
  // around (1, 2), so y runs from 0 to 4. Mirrored by scale: heights 0 to 2.4 times -0.5 become 0
  // to -1.2, and moved up by 1 they span -0.2 to 1, with min still the smaller corner.
  const Case cases[] = {
      {"plain", "ui/button_up", {1, 2, 0}, {0, 0, 0}, {1, 1, 1}, false, {0, 1.5f}, {2, 2.5f}},
      {"scaled and turned", "ui/button_up", {1, 2, 0}, {0, 0, 90}, {2, 1, 1}, false, {0.5f, 0}, {1.5f, 4}},
      {"turned 45", "fx/square", {0, 0, 0}, {0, 0, 45}, {1, 1, 1}, false, {-0.7071f, -0.7071f}, {0.7071f, 0.7071f}},
      {"pivot", "ui/next", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, false, {-1.2f, 0}, {1.2f, 2.4f}},
      {"pivot, flipped", "ui/next", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, true, {-1.2f, -2.4f}, {1.2f, 0}},
      {"pivot, mirrored by scale", "ui/next", {0, 1, 0}, {0, 0, 0}, {1, -0.5f, 1}, false, {-1.2f, -0.2f}, {1.2f, 1}},
  };
  for (const Case& c : cases) {
    SpriteGame g;
    SceneObject& parent = g.engine.createObject("Parent");
    parent.setLocalScale({2, 2, 1});
    SceneObject& o = g.engine.createObject("Sprite");
    o.setLocalPosition(c.position);
    o.setLocalEulerAngles(c.euler);
    o.setLocalScale(c.scale);
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = g.library().find(c.sprite);
    r.flipY = c.flipY;
    SpriteBounds b = r.worldBounds();
    expectNear(b.min, c.min, c.what);
    expectNear(b.max, c.max, c.what);

    // Under a parent scaled by 2 about the origin, everything doubles.
    o.setParent(&parent, false);
    // The local values were kept on reparenting, so the box has to be asked for again to take in
    // the parent's scale.
    b = r.worldBounds();
    expectNear(b.min, c.min * 2, std::string(c.what) + " under a parent");
    expectNear(b.max, c.max * 2, std::string(c.what) + " under a parent");
  }
}

TEST(SpriteRendererBounds, NoSpriteIsAnEmptyBoxAtTheObject) {
  SpriteGame g;
  SceneObject& o = g.engine.createObject("Empty");
  o.setLocalPosition({3, 4, 0});
  SpriteBounds b = o.addComponent<SpriteRenderer>().worldBounds();
  EXPECT_EQ(b.min, Vec3(3, 4, 0));
  EXPECT_EQ(b.size(), Vec3());
  // An empty box contains no point, not even the one it sits on.
  EXPECT_FALSE(b.containsXY({3, 4, 0}));
}

TEST(SpriteRendererIds, ResolveNamesInTheSpritesCollection) {
  SpriteGame g;
  auto& r = g.engine.createObject("Button").addComponent<SpriteRenderer>();
  EXPECT_EQ(r.collection(), nullptr);
  EXPECT_EQ(r.spriteIdByName("button_down"), -1);
  r.setSpriteById(0);  // no collection yet: nothing to pick from
  EXPECT_FALSE(r.sprite);

  r.sprite = g.library().find("ui/button_up");
  EXPECT_EQ(r.collection(), g.library().collection("ui"));
  EXPECT_EQ(r.spriteId(), 1);
  int down = r.spriteIdByName("button_down");
  EXPECT_EQ(down, 0);
  EXPECT_EQ(r.spriteIdByName("dot"), -1);
  EXPECT_EQ(r.spriteIdByName("ui/button_down"), -1);  // names inside the collection only

  r.setSpriteById(down);
  EXPECT_EQ(r.sprite.name(), "ui/button_down");
  // Ids here run from 0 to 2. One outside that range, such as the -1 of a failed name lookup,
  // leaves the current sprite in place rather than clearing it.
  r.setSpriteById(-1);
  EXPECT_EQ(r.sprite.name(), "ui/button_down");
  r.setSpriteById(7);
  EXPECT_EQ(r.sprite.name(), "ui/button_down");
}

}  // namespace
