/*
 * Checks which trigger calls colliders receive as objects meet, part, switch off or vanish, then
 * the box geometry and the tree that finds overlapping boxes. Trigger tests change the scene, run
 * frames of kStep so that physics steps happen, and compare the journal the listeners share. They
 * clear that journal between phases, so each comparison covers only the latest steps. The last two
 * tests call the geometry and the tree directly, without running frames.
 */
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
  // Three steps: the first reports enter, the other two stay. The order is checked too, with area
  // told before tool.
  EXPECT_EQ(j, (Journal{"area:enter:tool", "tool:enter:area", "area:stay:tool", "tool:stay:area", "area:stay:tool",
                        "tool:stay:area"}));

  // Leaving and coming back enters again.
  j.clear();
  tool.setPosition({3, 0, 0});
  // This step must see the boxes apart. Were the tool moved away and back between two steps, the
  // contact would simply go on as a stay.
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
  // It lies across both solid boxes and is a trigger, so only its being 2D keeps it silent.
  flat.addComponent<BoxCollider2D>().setIsTrigger(true);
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
  // Switching off forgets the contact, so the first step after switching on reports enter and not
  // stay, although neither box has moved.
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
  // The area hears of the contact first, so this runs before the tool's own call, which must then
  // be dropped.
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
  // The contact made at the start of that step must not linger in the count once one side is off.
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
  // destroy() only marks the tool, but the very next step must already ignore it, or a stay would
  // be written here.
  g.frames(2, kStep);
  EXPECT_TRUE(j.empty());

  SceneObject& other = box(g.engine, "other", {0, 0, 0}, false, &j);
  g.frames(1, kStep);
  j.clear();
  // The immediate kind of removal: the collider is gone before the next step, and the remembered
  // contact has to go with it.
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
  // 3 * 0.0201 = 0.0603 seconds, enough for three steps of 0.02. The tool has no listener, so only
  // the area's calls appear.
  g.frames(1, 3 * kStep);
  EXPECT_EQ(j, (Journal{"area:enter:tool", "area:stay:tool", "area:stay:tool"}));
}

// The angles are in degrees, and the scale applies to a box of size one.
struct OverlapCase {
  const char* what;
  Vec3 position, euler, scale;
  bool overlaps;
};

// A unit trigger at the origin against a second box placed, turned and scaled.
TEST(Triggers, BoxesTakeRotationAndScaleFromTheirTransform) {
  // Boxes meet when their reaches add up to at least the distance, so 0.5 + 0.5 = 1.0 counts as
  // touching. Turned 45 degrees, a unit box reaches 0.707, and 0.5 + 0.707 = 1.207 covers 1.2. The
  // thin box turned about y puts its full width along z: 0.5 + 0.5 covers 0.9, where unturned it
  // would reach only 0.55.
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

// The parent doubles the child's offset of 1 and turns it to point up, giving y = 2. The
// collider's centre of 0.5 adds another 1, giving 3.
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
  c.setCenter({0.5f, 0, 0});
  c.setSize({1, 0.5f, 1});
  const OrientedBox b = c.worldBox();
  EXPECT_NEAR(b.center.x, 0, 1e-5);
  EXPECT_NEAR(b.center.y, 3, 1e-5);
  // Half sizes run along the box's own axes, so the turn does not swap them: 1 * 2 / 2 = 1 and 0.5
  // * 2 / 2 = 0.5.
  EXPECT_NEAR(b.half.x, 1, 1e-5);
  EXPECT_NEAR(b.half.y, 0.5f, 1e-5);
  // The box's first axis now lies along world y; either sign describes the same box.
  EXPECT_NEAR(std::abs(b.axis[0].y), 1, 1e-5);
  EXPECT_NEAR(b.boundsMin().y, 2, 1e-5);
  EXPECT_NEAR(b.boundsMax().x, 0.5f, 1e-5);
  a.center = {0, 1.6f, 0};
  // The box's lower edge is at y = 2. From 1.6 the unit box reaches 2.1 and meets it; from 1.4 it
  // reaches only 1.9.
  EXPECT_TRUE(boxesOverlap(a, b));
  a.center = {0, 1.4f, 0};
  EXPECT_FALSE(boxesOverlap(a, b));
}

}  // namespace

namespace {

// The tree against a plain test of every box, while boxes come, move and go
// (in an order sorted along x, the order that unbalances a naive tree).
TEST(BoxTree, FindsExactlyTheBoxesThatMeetAndStaysBalanced) {
  // A fixed seed makes a failing run repeat exactly.
  std::uint32_t seed = 7;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and below 1.
    return float(seed >> 8) / float(1u << 24);
  };
  std::vector<Bounds> boxes;
  std::vector<int> leaves;
  BoxTree tree;
  auto add = [&](float x) {
    const float y = next() * 10, z = next() * 2, w = 0.2f + next() * 2, h = 0.2f + next();
    boxes.push_back({{x, y, z}, {x + w, y + h, z + 0.5f}});
    // The item number is the box's index in boxes, while the returned leaf is the handle for move
    // and remove. Both lists grow together, so one index serves both; a leaf of -1 marks a removed
    // box.
    leaves.push_back(tree.insert(boxes.back(), std::uint32_t(boxes.size() - 1)));
  };
  for (int i = 0; i < 600; ++i) add(float(i) * 0.05f);
  EXPECT_TRUE(tree.wellFormed());
  // Ten levels of halving suffice for 600 leaves, as 2^10 = 1024, so 14 leaves some slack. A tree
  // that never rebalanced could grow hundreds deep from sorted input.
  EXPECT_LE(tree.height(), 14) << "600 boxes in sorted order";

  for (int step = 0; step < 6; ++step) {
    for (std::size_t i = 0; i < boxes.size(); i += 3) {
      if (leaves[i] < 0) continue;
      const float dx = (next() - 0.5f) * 4;
      boxes[i].min.x += dx;
      boxes[i].max.x += dx;
      // The handle is used again after this without being updated, so move() must keep it valid.
      tree.move(leaves[i], boxes[i]);
    }
    if (step == 3)
      for (std::size_t i = 1; i < boxes.size(); i += 4) {
        // Indices 1, 5, 9 and so on go once, in step 3. Some, such as 9, are also among those
        // moved, hence the skip above in later steps.
        tree.remove(leaves[i]);
        leaves[i] = -1;
      }
    ASSERT_TRUE(tree.wellFormed()) << "step " << step;
    for (int probe = 0; probe < 20; ++probe) {
      const float x = next() * 30, y = next() * 10;
      const Bounds q{{x, y, 0}, {x + next() * 3, y + next() * 3, 2}};
      std::vector<std::uint32_t> found, expected;
      tree.query(q, [&](std::uint32_t item) { found.push_back(item); });
      for (std::uint32_t i = 0; i < boxes.size(); ++i)
        if (leaves[i] >= 0 && boxes[i].overlaps(q)) expected.push_back(i);
      // The tree may report in any order, while expected is already ascending. Comparing whole
      // lists also catches a box reported twice.
      std::sort(found.begin(), found.end());
      ASSERT_EQ(found, expected) << "step " << step << " probe " << probe;
    }
  }
  for (int leaf : leaves)
    if (leaf >= 0) tree.remove(leaf);
  // Taking out the remaining leaves one by one must leave nothing behind.
  EXPECT_TRUE(tree.empty());
}

}  // namespace
