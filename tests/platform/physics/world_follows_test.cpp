// The physics world keeps its boxes between steps and looks again only at
// colliders that moved or changed. Here a scene is shaken in every way a
// game can change it, step after step, and what the world reports is held
// against a plain test of every live collider with every other.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "physics_fixture.h"

using namespace physics_test;
using testing_support::TestGame;

namespace {

struct Shaker {
  std::uint32_t seed = 2024;
  float next() {
    seed = seed * 1664525u + 1013904223u;
    return float(seed >> 8) / float(1u << 24);
  }
  float between(float lo, float hi) { return lo + (hi - lo) * next(); }
  int below(int n) { return std::min(n - 1, int(next() * float(n))); }
};

std::vector<Collider*> liveColliders(Engine& engine) {
  std::vector<Collider*> out;
  engine.forEachObject([&](SceneObject& o) {
    for (const auto& c : o.components())
      if (auto* collider = dynamic_cast<Collider*>(c.get()); collider && collider->isLive()) out.push_back(collider);
  });
  return out;
}

// The contacts a step must find: every two live 3D boxes of different objects that meet, one a trigger.
std::set<std::pair<std::string, std::string>> expectedContacts(Engine& engine) {
  std::set<std::pair<std::string, std::string>> out;
  auto all = liveColliders(engine);
  for (std::size_t i = 0; i < all.size(); ++i)
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      Collider& a = *all[i];
      Collider& b = *all[j];
      if (!a.reportsTriggers() || !b.reportsTriggers() || (!a.isTrigger() && !b.isTrigger())) continue;
      if (&a.object() == &b.object() || !boxesOverlap(a.worldBox(), b.worldBox())) continue;
      out.insert(std::minmax(a.object().name(), b.object().name()));
    }
  return out;
}

// The nearest live collider along the ray, by looking at all of them.
Collider* nearestByHand(Engine& engine, const Ray& ray, RayTargets targets) {
  Collider* best = nullptr;
  float bestT = 0;
  for (Collider* c : liveColliders(engine)) {
    if (targets == RayTargets::Only3D && !c->reportsTriggers()) continue;
    auto t = rayEntersBox(c->worldBox(), ray.origin, ray.direction, 1000);
    if (t && (!best || *t < bestT)) best = c, bestT = *t;
  }
  return best;
}

// Exactly one physics step a frame for the 240 frames below (kStep gains a
// second step every 200 frames or so).
constexpr float kOneStep = 0.02005f;

TEST(PhysicsWorld, FollowsEveryKindOfChangeStepByStep) {
  TestGame g;
  Shaker r;
  std::vector<std::string> journal;
  std::vector<SceneObject*> parents;
  // The last parent starts empty: what is moved under it later must still follow it.
  for (int p = 0; p < 6; ++p) {
    SceneObject& parent = g.engine.createObject("parent" + std::to_string(p));
    parent.setPosition({r.between(-6, 6), r.between(-4, 4), 0});
    parents.push_back(&parent);
  }
  int made = 0;
  std::vector<SceneObject*> things;
  auto make = [&] {
    SceneObject* parent = r.next() < 0.6f ? parents[std::size_t(r.below(5))] : nullptr;
    SceneObject& o = g.engine.createObject("c" + std::to_string(made++), parent);
    o.setPosition({r.between(-8, 8), r.between(-5, 5), r.between(-0.3f, 0.3f)});
    o.setEulerAngles({0, r.next() < 0.2f ? 40.0f : 0.0f, r.between(0, 90)});
    auto& box = o.addComponent<BoxCollider>();
    box.setIsTrigger(r.next() < 0.5f);
    box.setSize({r.between(0.3f, 2), r.between(0.3f, 2), 0.4f});
    o.addComponent<Listener>(&journal);
    // Pointer-only boxes ride along and never report.
    if (r.next() < 0.2f) o.addComponent<BoxCollider2D>().setIsTrigger(true);
    things.push_back(&o);
  };
  for (int i = 0; i < 70; ++i) make();

  std::set<std::pair<std::string, std::string>> before;
  for (int step = 0; step < 240; ++step) {
    for (int change = 1 + r.below(4); change > 0; --change) {
      SceneObject& thing = *things[std::size_t(r.below(int(things.size())))];
      SceneObject& parent = *parents[std::size_t(r.below(6))];
      auto& box = thing.getComponent<BoxCollider>();
      switch (r.below(11)) {
        case 0: thing.setPosition(thing.position() + Vec3(r.between(-0.3f, 0.3f), r.between(-0.3f, 0.3f), 0)); break;
        case 1: thing.setPosition({r.between(-8, 8), r.between(-5, 5), 0}); break;
        case 2: parent.setPosition(parent.position() + Vec3(r.between(-1, 1), r.between(-1, 1), 0)); break;
        case 3: parent.setEulerAngles({0, 0, r.between(0, 360)}); break;
        case 4: {
          // Evenly: a box under an uneven scale and a turn is sheared, and no box test is exact for that.
          const float s = r.between(0.5f, 1.5f);
          parent.setLocalScale({s, s, s});
          break;
        }
        case 5: box.setSize({r.between(0.2f, 3), r.between(0.2f, 3), 0.4f}); break;
        case 6: box.setCenter({r.between(-1, 1), r.between(-1, 1), 0}); break;
        case 7: box.setIsTrigger(!box.isTrigger()); break;
        case 8: r.next() < 0.5f ? box.setEnabled(!box.isEnabled()) : thing.setActive(!thing.activeSelf()); break;
        case 9: thing.setParent(r.next() < 0.2f ? nullptr : &parent, r.next() < 0.7f); break;
        case 10:
          if (r.next() < 0.2f) {
            parent.setActive(!parent.activeSelf());
          } else {
            g.engine.destroy(thing);
            things.erase(std::find(things.begin(), things.end(), &thing));
            make();
          }
          break;
      }
    }
    journal.clear();
    g.frames(1, kOneStep);

    const auto now = expectedContacts(g.engine);
    std::vector<std::string> expected;
    for (const auto& [a, b] : now) {
      const char* how = before.count({a, b}) ? "stay:" : "enter:";
      expected.push_back(a + ":" + how + b);
      expected.push_back(b + ":" + how + a);
    }
    std::sort(expected.begin(), expected.end());
    std::sort(journal.begin(), journal.end());
    std::vector<std::string> missing, extra;
    std::set_difference(expected.begin(), expected.end(), journal.begin(), journal.end(), std::back_inserter(missing));
    std::set_difference(journal.begin(), journal.end(), expected.begin(), expected.end(), std::back_inserter(extra));
    ASSERT_EQ(journal, expected) << "step " << step << ", missing " << testing::PrintToString(missing) << ", extra "
                                 << testing::PrintToString(extra);
    EXPECT_EQ(physics(g.engine).contactCount(), now.size());
    before = now;

    // A ray down through every live collider finds the nearest box there: any box the world kept out of date shows.
    int ray = 0;
    for (Collider* aim : liveColliders(g.engine)) {
      const Vec3 at = aim->worldBox().center;
      const Ray down{{at.x, at.y, -10}, {0, 0, 1}};
      const RayTargets targets = ++ray % 2 ? RayTargets::All : RayTargets::Only3D;
      Collider* expectedHit = nearestByHand(g.engine, down, targets);
      auto hit = physics(g.engine).raycast(down, 1000, targets);
      ASSERT_EQ(hit ? hit->collider : nullptr, expectedHit) << "step " << step << " ray " << ray;
      if (expectedHit) {
        EXPECT_TRUE(rayHitsFirst(physics(g.engine), down, *expectedHit, 1000, targets));
      }
    }
  }
}

// Colliders added with their boxes in a sorted order and in a scrambled one
// give the same contacts (the world's tree keeps itself balanced either way).
TEST(PhysicsWorld, TheOrderCollidersComeInChangesNothing) {
  auto contactsFor = [](bool scrambled) {
    TestGame g;
    std::vector<std::string> journal;
    for (int i = 0; i < 400; ++i) {
      const int k = scrambled ? (i * 263) % 400 : i;
      box(g.engine, "spot" + std::to_string(k), {float(k % 20) * 1.1f, float(k / 20) * 1.1f, 0}, true, &journal);
    }
    box(g.engine, "tool", {4.4f, 4.4f, 0}, false, &journal, {2, 2, 1});
    g.frames(1, kStep);
    std::sort(journal.begin(), journal.end());
    return journal;
  };
  const auto sorted = contactsFor(false);
  EXPECT_EQ(sorted.size(), 2u * 9);  // the 2 x 2 tool over a 3 x 3 patch of spots
  EXPECT_EQ(contactsFor(true), sorted);
}

}  // namespace
