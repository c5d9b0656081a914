#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "physics_fixture.h"

using namespace physics_test;
using testing_support::TestGame;
using Journal = std::vector<std::string>;

namespace {

TEST(Triggers, EnterOnceThenStayEveryStepToBothObjects) {
  TestGame g;
  Journal j;
  box(g.engine, "area", {0, 0, 0}, true, &j);
  SceneObject& tool = box(g.engine, "tool", {5, 0, 0}, false, &j);
  g.frames(2, kStep);
  EXPECT_TRUE(j.empty());

  tool.setPosition({0.5f, 0.5f, 0});
  g.frames(3, kStep);
  EXPECT_EQ(j, (Journal{"area:enter:tool", "tool:enter:area", "area:stay:tool", "tool:stay:area",
                        "area:stay:tool", "tool:stay:area"}));

  // Leaving and coming back enters again.
  j.clear();
  tool.setPosition({3, 0, 0});
  g.frames(1, kStep);
  tool.setPosition({0, 0, 0});
  g.frames(1, kStep);
  EXPECT_EQ(j, (Journal{"area:enter:tool", "tool:enter:area"}));
}

TEST(Triggers, TwoSolidCollidersAnd2DBoxesReportNothing) {
  TestGame g;
  Journal j;
  box(g.engine, "a", {0, 0, 0}, false, &j);
  box(g.engine, "b", {0.2f, 0, 0}, false, &j);
  SceneObject& flat = g.engine.createObject("flat");
  flat.addComponent<BoxCollider2D>().isTrigger = true;
  flat.addComponent<Listener>(&j);
  g.frames(3, kStep);
  EXPECT_TRUE(j.empty());
  EXPECT_EQ(physics(g.engine).contactCount(), 0u);
}

TEST(Triggers, SwitchedOffStopsAndSwitchedOnEntersAgain) {
  TestGame g;
  Journal j;
  box(g.engine, "area", {0, 0, 0}, true, &j);
  SceneObject& tool = box(g.engine, "tool", {0, 0, 0}, false, &j);
  g.frames(1, kStep);
  j.clear();

  tool.getComponent<BoxCollider>().setEnabled(false);
  g.frames(2, kStep);
  EXPECT_TRUE(j.empty());
  tool.getComponent<BoxCollider>().setEnabled(true);
  g.frames(1, kStep);
  EXPECT_EQ(j, (Journal{"area:enter:tool", "tool:enter:area"}));

  // The same for a deactivated object.
  j.clear();
  tool.setActive(false);
  g.frames(1, kStep);
  EXPECT_TRUE(j.empty());
  tool.setActive(true);
  g.frames(1, kStep);
  EXPECT_EQ(j, (Journal{"area:enter:tool", "tool:enter:area"}));
}

// A handler that switches the other collider off: the rest of that step is not told of it.
class SwitchOffOther : public Component {
 public:
  void triggerEnter(Collider& other) override { other.setEnabled(false); }
};

TEST(Triggers, AColliderSwitchedOffByAHandlerIsNotToldInThatStep) {
  TestGame g;
  Journal j;
  SceneObject& area = box(g.engine, "area", {0, 0, 0}, true);
  area.addComponent<SwitchOffOther>();
  box(g.engine, "tool", {0, 0, 0}, false, &j);
  g.frames(3, kStep);
  EXPECT_TRUE(j.empty());
  EXPECT_EQ(physics(g.engine).contactCount(), 0u);
}

TEST(Triggers, ARemovedObjectStopsAtOnce) {
  TestGame g;
  Journal j;
  box(g.engine, "area", {0, 0, 0}, true, &j);
  SceneObject& tool = box(g.engine, "tool", {0, 0, 0}, false, &j);
  g.frames(1, kStep);
  j.clear();
  // Marked for removal in this frame: its physics step already leaves it out.
  g.engine.destroy(tool);
  g.frames(2, kStep);
  EXPECT_TRUE(j.empty());

  SceneObject& other = box(g.engine, "other", {0, 0, 0}, false, &j);
  g.frames(1, kStep);
  j.clear();
  g.engine.destroyNow(other);
  g.frames(1, kStep);
  EXPECT_TRUE(j.empty());
  EXPECT_EQ(physics(g.engine).contactCount(), 0u);
}

TEST(Triggers, SeveralStepsInOneFrameEachReportStay) {
  TestGame g;
  Journal j;
  box(g.engine, "area", {0, 0, 0}, true, &j);
  box(g.engine, "tool", {0, 0, 0}, false);
  g.frames(1, 3 * kStep);
  EXPECT_EQ(j, (Journal{"area:enter:tool", "area:stay:tool", "area:stay:tool"}));
}

struct OverlapCase {
  const char* what;
  Vec3 position, euler, scale;
  bool overlaps;
};

// A unit trigger at the origin against a second box placed, turned and scaled.
TEST(Triggers, BoxesTakeRotationAndScaleFromTheirTransform) {
  const OverlapCase cases[] = {
      {"apart", {1.2f, 0, 0}, {0, 0, 0}, {1, 1, 1}, false},
      {"just touching", {1.0f, 0, 0}, {0, 0, 0}, {1, 1, 1}, true},
      {"turned 45 reaches further", {1.2f, 0, 0}, {0, 0, 45}, {1, 1, 1}, true},
      {"a diamond off the corner", {1.3f, 1.3f, 0}, {0, 0, 45}, {1, 1, 1}, false},
      {"scaled up reaches", {1.9f, 0, 0}, {0, 0, 0}, {3, 1, 1}, true},
      {"scaled thin misses", {0, 0.8f, 0}, {0, 0, 0}, {1, 0.2f, 1}, false},
      {"long and turned 90 reaches up", {0, 2.0f, 0}, {0, 0, 90}, {4, 0.2f, 1}, true},
      {"other depth", {0, 0, 1.5f}, {0, 0, 0}, {1, 1, 1}, false},
      {"turned about y, thin, edge on", {0, 0, 0.9f}, {0, 90, 0}, {1, 1, 0.1f}, true},
  };
  for (const auto& c : cases) {
    TestGame g;
    Journal j;
    box(g.engine, "area", {0, 0, 0}, true, &j);
    SceneObject& other = box(g.engine, "other", c.position, false);
    other.setEulerAngles(c.euler);
    other.setLocalScale(c.scale);
    g.frames(1, kStep);
    EXPECT_EQ(!j.empty(), c.overlaps) << c.what;
  }
}

TEST(Triggers, AChildBoxFollowsItsParentsTurnAndScale) {
  OrientedBox a;
  a.half = {0.5f, 0.5f, 0.5f};
  TestGame g;
  SceneObject& parent = g.engine.createObject("parent");
  parent.setLocalScale({2, 2, 2});
  parent.setEulerAngles({0, 0, 90});
  SceneObject& child = g.engine.createObject("child", &parent);
  child.setLocalPosition({1, 0, 0});  // two units up in the world
  auto& c = child.addComponent<BoxCollider>();
  c.center = {0.5f, 0, 0};
  c.size = {1, 0.5f, 1};
  const OrientedBox b = c.worldBox();
  EXPECT_NEAR(b.center.x, 0, 1e-5);
  EXPECT_NEAR(b.center.y, 3, 1e-5);
  EXPECT_NEAR(b.half.x, 1, 1e-5);
  EXPECT_NEAR(b.half.y, 0.5f, 1e-5);
  EXPECT_NEAR(std::abs(b.axis[0].y), 1, 1e-5);
  EXPECT_NEAR(b.boundsMin().y, 2, 1e-5);
  EXPECT_NEAR(b.boundsMax().x, 0.5f, 1e-5);
  a.center = {0, 1.6f, 0};
  EXPECT_TRUE(boxesOverlap(a, b));
  a.center = {0, 1.4f, 0};
  EXPECT_FALSE(boxesOverlap(a, b));
}

}  // namespace

namespace {

// The sweep against a plain test of every pair, over steps in which the boxes move
// (its order carries from step to step) and one in which a box is added.
TEST(BroadPhase, FindsExactlyThePairsThatMeet) {
  std::uint32_t seed = 7;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return float(seed >> 8) / float(1u << 24);
  };
  std::vector<Span> spans;
  auto addSpan = [&] {
    const float x = next() * 20, y = next() * 10, z = next() * 2, w = 0.2f + next() * 2, h = 0.2f + next();
    spans.push_back({{x, y, z}, {x + w, y + h, z + 0.5f}, next() < 0.4f});
  };
  for (int i = 0; i < 150; ++i) addSpan();
  BroadPhase broad;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> found;
  for (int step = 0; step < 12; ++step) {
    if (step == 6) addSpan();
    for (Span& s : spans) {
      const float dx = (next() - 0.5f) * 0.6f;
      s.min[0] += dx;
      s.max[0] += dx;
    }
    broad.findPairs(spans, found);
    std::sort(found.begin(), found.end());
    std::vector<std::pair<std::uint32_t, std::uint32_t>> expected;
    for (std::uint32_t i = 0; i < spans.size(); ++i)
      for (std::uint32_t j = i + 1; j < spans.size(); ++j) {
        const Span& a = spans[i];
        const Span& b = spans[j];
        bool meet = a.trigger || b.trigger;
        for (int k = 0; k < 3; ++k) meet = meet && a.min[k] <= b.max[k] && b.min[k] <= a.max[k];
        if (meet) expected.push_back({i, j});
      }
    ASSERT_EQ(found, expected) << "step " << step;
    ASSERT_FALSE(expected.empty());
  }
}

}  // namespace
