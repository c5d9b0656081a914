/*
 * Checks the engine's named messages, its object and component lookups, removal of objects, and
 * the stepping of time. Probe components write what happens to them into a journal owned by the
 * test, which is then compared with the expected lines. Lookups are tested first on a small fixed
 * hierarchy and then against a plain walk of the scene through hundreds of pseudo-random changes.
 * Removal tests depend on when a frame ends, because an ordinary destroy takes effect there and
 * not at the call.
 */
#include <gtest/gtest.h>

#include "support/probe.h"

using namespace platform;
using testing_support::Probe;
using testing_support::TestGame;

namespace {

struct MessageCase {
  const char* operation;
  std::optional<int> argument;
  // What both probes should write, in the order they were added to the object.
  std::vector<std::string> journal;
  bool errorLine;
};

TEST(NamedMessages, ArgumentsAreMatchedToWhatTheOperationTakes) {
  const MessageCase cases[] = {
      {"Ping", std::nullopt, {"a:Ping", "b:Ping"}, false},
      {"Ping", 7, {"a:Ping", "b:Ping"}, false},  // a number sent to Ping is dropped
      {"Take", 3, {"a:Take(3)", "b:Take(3)"}, false},
      {"Take", std::nullopt, {}, true},  // Take needs its number
      {"Nothing", std::nullopt, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.operation);
    TestGame g;
    std::vector<std::string> j;
    SceneObject& o = g.engine.createObject("target");
    for (const char* label : {"a", "b"}) {
      Probe& p = o.addComponent<Probe>();
      p.label = label;
      p.journal = &j;
    }
    // Drops anything written during setup, so the comparison sees the message alone.
    j.clear();
    g.engine.sendMessage(o, c.operation, c.argument);
    EXPECT_EQ(j, c.journal);
    // Two probes are on the object, but a message that cannot be delivered gives one error line,
    // not one per component.
    EXPECT_EQ(g.engine.log().errorCount(), c.errorLine ? 1u : 0u);
  }
}

TEST(Lookups, FindTakesTheFirstActiveObjectInHierarchyOrder) {
  TestGame g;
  SceneObject& a = g.engine.createObject("a");
  SceneObject& hidden = g.engine.createObject("twin", &a);
  SceneObject& b = g.engine.createObject("b");
  SceneObject& visible = g.engine.createObject("twin", &b);
  SceneObject& deep = g.engine.createObject("twin", &visible);
  a.setActive(false);
  (void)hidden;
  (void)deep;

  // The twin under a comes earlier in the hierarchy but is inactive through its parent, and deep
  // lies below visible, so visible is the first active match.
  EXPECT_EQ(g.engine.find("twin"), &visible);
  EXPECT_EQ(g.engine.findPath("a/twin"), &hidden);  // a path reaches inactive objects
  EXPECT_EQ(g.engine.find("nobody"), nullptr);
  EXPECT_THROW(g.engine.require("nobody"), LookupError);

  visible.setTag("Tag3");
  hidden.setTag("Tag3");
  EXPECT_EQ(g.engine.findWithTag("Tag3"), &visible);
  EXPECT_EQ(g.engine.findAllWithTag("Tag3"), (std::vector<SceneObject*>{&visible}));

  Probe& p = deep.addComponent<Probe>();
  hidden.addComponent<Probe>();
  // The probe on the hidden twin comes first in the hierarchy and is passed over because that
  // object is inactive.
  EXPECT_EQ(g.engine.findComponent<Probe>(), &p);
  EXPECT_EQ(visible.findComponentInChildren<Probe>(), &p);
  // Unlike the search through children, this one looks at the object's own components, so the
  // probe further down does not count.
  EXPECT_EQ(b.findComponent<Probe>(), nullptr);
  EXPECT_THROW(b.getComponent<Probe>(), LookupError);
}

// Lookups answer from lists kept as objects come and go; here they are held,
// after every change, against a walk of the scene in hierarchy order: objects
// switched off and on, moved under other parents or to the roots, renamed,
// retagged, removed (at the end of the frame and at once), copied, and many
// of one name (a trail) next to a few.
TEST(Lookups, TheFirstActiveInHierarchyOrderThroughEveryChange) {
  TestGame g;
  // A fixed seed makes the same sequence of changes on each run, so a failure can be repeated.
  std::uint32_t seed = 99;
  auto below = [&seed](std::size_t n) {
    seed = seed * 1664525u + 1013904223u;
    // The lowest bits of such a generator repeat after short cycles, so eight are shifted away
    // before the remainder is taken. n must not be zero.
    return std::size_t(seed >> 8) % n;
  };
  const std::vector<std::string> names = {"cake", "bowl", "spoon", "Item1", "Item2", "stamp"};
  const std::vector<std::string> tags = {"Untagged", "MainCamera", "Tool"};
  std::vector<SceneObject*> all;
  auto make = [&] {
    // About one object in four becomes a root. The empty check comes first because below must not
    // be called with zero.
    SceneObject* parent = all.empty() || below(4) == 0 ? nullptr : all[below(all.size())];
    SceneObject& o = g.engine.createObject(names[below(names.size())], parent);
    if (below(3) == 0) o.setTag(tags[below(tags.size())]);
    all.push_back(&o);
  };
  for (int i = 0; i < 60; ++i) make();
  for (int i = 0; i < 40; ++i) all.push_back(&g.engine.createObject("stamp", all[3]));  // a trail under one parent

  // This is the reference the lookups are held against: it visits active objects in hierarchy
  // order and returns false from the callback at the first match to stop the walk.
  auto byWalk = [&](const std::string& key, bool tag) {
    SceneObject* found = nullptr;
    g.engine.visitActive([&](SceneObject& o) {
      if ((tag ? o.tag() : o.name()) == key) found = &o;
      return found == nullptr;
    });
    return found;
  };
  // Removing an object takes its children with it, so stored pointers may dangle. The list is
  // rebuilt from the engine, and an empty scene gets one new object so that the next pick has
  // something to choose from.
  auto keepLive = [&] {
    all.clear();
    g.engine.forEachObject([&](SceneObject& x) { all.push_back(&x); });
    if (all.empty()) make();
  };
  for (int change = 0; change < 400; ++change) {
    SceneObject& o = *all[below(all.size())];
    SceneObject& other = *all[below(all.size())];
    switch (below(8)) {
      case 0: o.setActive(!o.activeSelf()); break;
      // The random parent may be the object itself or one of its own descendants; lookups must
      // agree with the walk after such a request too.
      case 1: o.setParent(below(5) == 0 ? nullptr : &other); break;
      case 2: o.setName(names[below(names.size())]); break;
      case 3: o.setTag(tags[below(tags.size())]); break;
      case 4: make(); break;
      case 5:
        if (below(2))
          g.engine.destroy(o);  // still found until the frame ends
        else
          g.engine.destroyNow(o);
        keepLive();
        break;
      // Only the root of the copy joins the list here. Its children are picked up when the list is
      // next rebuilt.
      case 6: all.push_back(&g.engine.instantiate(o, {}, Quat{}, o.parent())); break;
      case 7:
        g.frames(1);
        keepLive();
        break;
    }
    // Compared after every single change, so the first failure names the change that caused it.
    for (const std::string& n : names) ASSERT_EQ(g.engine.find(n), byWalk(n, false)) << n << " after change " << change;
    for (const std::string& t : tags)
      ASSERT_EQ(g.engine.findWithTag(t), byWalk(t, true)) << t << " after change " << change;
  }
}

TEST(Removal, TheRunningFrameStillSeesARemovedObject) {
  TestGame g;
  std::vector<std::string> j;
  SceneObject& o = g.engine.createObject("doomed");
  Probe& p = o.addComponent<Probe>();
  p.journal = &j;
  ObjectRef ref(o);
  ComponentRef<Probe> pref(&p);
  g.frames(1);

  g.engine.destroy(o);
  // The object stays alive until the frame ends, so references and lookups by name still reach it.
  EXPECT_TRUE(ref);
  EXPECT_EQ(g.engine.find("doomed"), &o);
  g.frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(pref);
  EXPECT_EQ(g.engine.find("doomed"), nullptr);
  // Using a reference to a removed object throws; it does not hand back a stale pointer.
  EXPECT_THROW(ref->name(), LookupError);
  j.clear();
  g.frames(1);
  EXPECT_TRUE(j.empty());
}

TEST(Removal, NowAfterADelayAndOfOneComponent) {
  TestGame g;
  SceneObject& now = g.engine.createObject("now");
  SceneObject& later = g.engine.createObject("later");
  SceneObject& keeper = g.engine.createObject("keeper");
  Probe& extra = keeper.addComponent<Probe>();
  ObjectRef nowRef(now), laterRef(later);

  g.engine.destroyNow(now);
  EXPECT_FALSE(nowRef);
  EXPECT_EQ(g.engine.find("now"), nullptr);

  g.engine.destroy(later, 0.5f);
  // Half a second is 30 frames at this rate. The checks stand at 29 and 31 frames, so rounding in
  // the summed frame times cannot decide the result.
  g.frames(29, 1.0f / 60);
  EXPECT_TRUE(laterRef);
  g.frames(2, 1.0f / 60);
  EXPECT_FALSE(laterRef);

  g.engine.destroy(extra);
  g.frames(1);
  // Removing one component leaves its object in the scene.
  EXPECT_EQ(keeper.findComponent<Probe>(), nullptr);
  EXPECT_EQ(g.engine.find("keeper"), &keeper);
}

TEST(Time, FixedStepsFollowGameTimeAndRandomRangesHaveTheirEnds) {
  struct Counter : EngineSystem {
    int steps = 0;
    void fixedStep(Engine&) override { ++steps; }
  };
  TestGame g;
  Counter& c = g.engine.addSystem<Counter>();
  g.frames(60, 1.0f / 60);
  // One second of game time gives 50 fixed steps, one per 0.02 s. The next 60 frames run at half
  // speed, add 0.5 s of game time and so 25 steps, which makes 75.
  EXPECT_EQ(c.steps, 50);
  g.engine.clock().timeScale = 0.5f;
  g.frames(60, 1.0f / 60);
  EXPECT_EQ(c.steps, 75);
  EXPECT_NEAR(g.engine.clock().time, 1.5, 1e-4);
  // Real time ignores the scale: two runs of one second each.
  EXPECT_NEAR(g.engine.clock().realTime, 2.0, 1e-4);

  Random r(42);
  bool sawLow = false;
  for (int i = 0; i < 2000; ++i) {
    int n = r.range(0, 9);
    ASSERT_GE(n, 0);
    // The integer range leaves out its upper end, while the float range below may return it.
    ASSERT_LT(n, 9);
    sawLow |= n == 0;
    float f = r.range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawLow);
  // An empty range gives back its low end.
  EXPECT_EQ(r.range(5, 5), 5);
  Random a(7), b(7);
  EXPECT_EQ(a.range(0, 1000000), b.range(0, 1000000));
}

}  // namespace
