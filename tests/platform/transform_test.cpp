#include <gtest/gtest.h>

#include <cmath>

#include "support/probe.h"

using namespace platform;
using testing_support::TestGame;

namespace {

void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, WorldValuesGoThroughTheParentChain) {
  TestGame g;
  SceneObject& parent = g.engine.createObject("parent");
  parent.setLocalPosition({2, 0, 0});
  parent.setLocalEulerAngles({0, 0, 90});
  parent.setLocalScale({2, 2, 1});
  SceneObject& child = g.engine.createObject("child", &parent);
  child.setLocalPosition({1, 0, 0});

  // One unit along the parent's x: doubled, then turned a quarter to +y.
  expectNear(child.position(), {2, 2, 0});
  expectNear(child.eulerAngles(), {0, 0, 90});
  expectNear(child.lossyScale(), {2, 2, 1});

  child.setPosition({0, 0, 0});
  expectNear(child.localPosition(), {0, 1, 0});
  expectNear(child.position(), {0, 0, 0});
}

TEST(Transform, ReparentingKeepsTheWorldPlaceOrTheLocalOne) {
  TestGame g;
  SceneObject& a = g.engine.createObject("a");
  a.setLocalPosition({5, 0, 0});
  SceneObject& b = g.engine.createObject("b");
  b.setLocalPosition({1, 1, 0});

  b.setParent(&a, true);
  expectNear(b.position(), {1, 1, 0});
  expectNear(b.localPosition(), {-4, 1, 0});
  EXPECT_EQ(b.parent(), &a);
  ASSERT_EQ(a.childCount(), 1u);

  b.setParent(nullptr, false);
  expectNear(b.position(), {-4, 1, 0});
  EXPECT_EQ(a.childCount(), 0u);

  // A parent cannot be moved under its own child.
  b.setParent(&a);
  a.setParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
}

TEST(Transform, UnderAFlattenedParentTheWorldPlaceIsKeptOnTheAxesThatAreNotFlat) {
  struct Case {
    const char* what;
    Vec3 parentAt, parentTurn, parentScale;
    Vec3 childAt;   // world, before and after the move under the parent
    Vec3 expected;  // world, afterwards: the flat axis ends where the parent puts it
  };
  const Case cases[] = {
      {"flat in z", {2, 0, 0}, {}, {1, 1, 0}, {3, 1, 0}, {3, 1, 0}},
      {"flat in z, turned and grown", {2, -1, 4}, {0, 0, 90}, {2, 3, 0}, {3, 1, 7}, {3, 1, 4}},
      {"flat in x", {2, 0, 0}, {}, {0, 1, 1}, {3, 1, 5}, {2, 1, 5}},
      {"flat in two axes", {2, 1, 0}, {}, {1, 0, 0}, {3, 4, 5}, {3, 1, 0}},
      {"flat in every axis", {2, 1, 0}, {}, {0, 0, 0}, {3, 4, 5}, {2, 1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame g;
    SceneObject& parent = g.engine.createObject("parent");
    parent.setPosition(c.parentAt);
    parent.setEulerAngles(c.parentTurn);
    parent.setLocalScale(c.parentScale);
    SceneObject& child = g.engine.createObject("child");
    child.setPosition(c.childAt);
    child.setEulerAngles({0, 0, 30});

    child.setParent(&parent, true);
    expectNear(child.position(), c.expected);
    EXPECT_LT(angleBetween(child.rotation(), Quat::fromEuler({0, 0, 30})), 0.01f);

    // Moving it there again keeps meeting the place, and leaves the local
    // value along the flat axis as it was.
    const Vec3 before = child.localPosition();
    child.setPosition(c.childAt + Vec3(1, -2, 0));
    expectNear(child.position(), c.expected + Vec3(c.parentScale.x == 0 ? 0 : 1, c.parentScale.y == 0 ? 0 : -2, 0));
    if (c.parentScale.z == 0 && c.parentTurn == Vec3{}) {
      EXPECT_EQ(child.localPosition().z, before.z);
    }
    EXPECT_TRUE(std::isfinite(child.localPosition().x) && std::isfinite(child.localPosition().y) &&
                std::isfinite(child.localPosition().z));
  }

  // The scale the child shows keeps its own values where the parent is flat.
  TestGame g;
  SceneObject& flat = g.engine.createObject("flat");
  flat.setLocalScale({2, 1, 0});
  SceneObject& child = g.engine.createObject("child");
  child.setLocalScale({4, 1, 1});
  child.setParent(&flat, true);
  EXPECT_EQ(child.localScale(), Vec3(2, 1, 1));
}

TEST(Transform, EulerAnglesComeBackAsGiven) {
  const Vec3 cases[] = {{0, 0, 0}, {0, 0, 45}, {30, 0, 0}, {0, 120, 0}, {10, 20, 30}, {80, 200, 300}, {0, 0, 270}};
  for (Vec3 e : cases) {
    SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
    Vec3 back = Quat::fromEuler(e).euler();
    // The same rotation either way; compare rotations, not numbers.
    EXPECT_LT(angleBetween(Quat::fromEuler(back), Quat::fromEuler(e)), 0.1f);
    if (e.x < 90) expectNear(back, e, 0.01f);
  }
  // Negative angles read back wrapped into 0..360.
  expectNear(Quat::fromEuler({0, 0, -90}).euler(), {0, 0, 270}, 0.01f);
}

}  // namespace
