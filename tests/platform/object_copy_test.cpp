// Copies of live scene objects: a stamp with everything it carries.

#include <gtest/gtest.h>

#include "support/probe.h"

using namespace platform;
using testing_support::Everything;
using testing_support::Probe;
using testing_support::TestGame;

namespace {

// A record holding a reference, inside an array: references are found at any depth.
struct Link {
  ObjectRef to;
  // Names the member for the engine, which is how the reference inside this record can be read
  // from JSON and found again when an object is copied.
  static void describe(RecordFields<Link>& f) { f.field("to", &Link::to); }
};

// Holds one member that is registered as a field and one that is not, so the tests can show that a
// copy takes over the first and leaves the second at its default.
class Linker : public Component {
 public:
  std::vector<Link> links;
  std::vector<std::string>* journal = nullptr;
  void start() override {
    // Records the world position at the moment of starting, which shows whether a copy was already
    // in its place by then.
    if (journal) journal->push_back("start at " + std::to_string(object().position().x));
  }
};

void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Each test gets its own game with this scene. DPM holds references to itself, to objects below it
// and to Other outside it, so a copy has both kinds to deal with.
class ObjectCopy : public ::testing::Test {
 protected:
  ObjectCopy() {
    // Must come before the load, because the scene names this component type and its field.
    g.engine.registry().add<Linker>("Linker").field("links", &Linker::links);
    bool loaded = g.load(R"({"objects": [
      {"name": "DPM", "tag": "Tag3", "position": [5, 5, 0], "rotation": [0, 0, 30], "scale": [2, 2, 1],
       "components": [
         {"type": "Everything", "count": 3, "text": "cream", "tint": "#ff8800", "numbers": [4, 5],
          "target": "DPM/Tip", "targets": ["DPM/Tip/Hidden", "Other"], "probe": "DPM/Tip",
          "keys": [{"time": 0.5, "value": [1, 2]}]},
         {"type": "Linker", "links": [{"to": "DPM"}, {"to": "Other"}, {"to": null}]},
         {"type": "Probe", "enabled": false, "label": "off"}],
       "children": [
         {"name": "Tip", "position": [0, 1, 0], "components": [{"type": "Probe", "label": "tip"}],
          "children": [{"name": "Hidden", "active": false}]}]},
      {"name": "AB", "position": [1, 0, 0], "scale": [1, 1, 0]},
      {"name": "Other"}]})");
    EXPECT_TRUE(loaded) << g.lastError();
    // Lets the loaded components start before a test changes or copies them.
    g.frames(1);
  }

  TestGame g;
};

TEST_F(ObjectCopy, ACopyCarriesEverythingTheLiveObjectHasNow) {
  SceneObject& dpm = g.engine.require("DPM");
  SceneObject& other = g.engine.require("Other");
  // Values changed at run time are what is copied, not what the file said.
  auto& source = dpm.getComponent<Everything>();
  source.count = 7;
  source.numbers.push_back(6);
  // Moves the child from y 1, as in the file, to y 2, so the copy's child shows which of the two
  // was taken.
  dpm.child(0).setLocalPosition({0, 2, 0});

  SceneObject& ab = g.engine.require("AB");
  // The place is given in world space: AB sits at x 1, so world x 3 means a local x of 2. AB also
  // has a z scale of 0, which cannot be divided out, and the copy must still land at the requested
  // position.
  SceneObject& copy = g.engine.instantiate(dpm, {3, 1, 0}, Quat{}, &ab);

  EXPECT_EQ(copy.name(), "DPM");
  EXPECT_EQ(copy.tag(), "Tag3");
  EXPECT_EQ(copy.parent(), &ab);
  expectNear(copy.position(), {3, 1, 0});
  // The rotation passed in replaces the 30 degrees of the source, while the source's local scale
  // is kept.
  EXPECT_NEAR(angleBetween(copy.rotation(), Quat{}), 0, 1e-3);
  EXPECT_EQ(copy.localScale(), Vec3(2, 2, 1));
  ASSERT_EQ(copy.childCount(), 1u);
  SceneObject& tip = copy.child(0);
  EXPECT_NE(&tip, &dpm.child(0));
  EXPECT_EQ(tip.localPosition(), Vec3(0, 2, 0));
  ASSERT_EQ(tip.childCount(), 1u);
  // The inactive state of a nested child is copied as well.
  EXPECT_FALSE(tip.child(0).activeSelf());

  ASSERT_EQ(copy.components().size(), 3u);
  auto& e = copy.getComponent<Everything>();
  EXPECT_NE(&e, &source);
  EXPECT_EQ(e.count, 7);
  EXPECT_EQ(e.text, "cream");
  EXPECT_EQ(e.tint, source.tint);
  EXPECT_EQ(e.numbers, (std::vector<int>{4, 5, 6}));
  ASSERT_EQ(e.keys.size(), 1u);
  EXPECT_EQ(e.keys[0].value, Vec3(1, 2, 0));
  // So is the disabled state of a component, which is not one of its registered fields in this
  // scene but a switch of its own.
  EXPECT_FALSE(copy.componentsOf<Probe>()[0]->isEnabled());
  EXPECT_EQ(copy.componentsOf<Probe>()[0]->label, "off");

  // References into the subtree lead to the copies; the rest stay.
  EXPECT_EQ(e.target.get(), &tip);
  ASSERT_EQ(e.targets.size(), 2u);
  EXPECT_EQ(e.targets[0].get(), &tip.child(0));
  EXPECT_EQ(e.targets[1].get(), &other);
  // A reference to a component is redirected like one to an object: it leads to the probe on the
  // copied Tip.
  EXPECT_EQ(e.probe.get(), &tip.getComponent<Probe>());
  EXPECT_EQ(e.probe->label, "tip");
  // The same rule holds for references inside records in an array. The one to DPM itself now leads
  // to the root of the copy, the one to Other is kept, and the null one stays null.
  const auto& links = copy.getComponent<Linker>().links;
  ASSERT_EQ(links.size(), 3u);
  EXPECT_EQ(links[0].to.get(), &copy);
  EXPECT_EQ(links[1].to.get(), &other);
  EXPECT_FALSE(links[2].to);

  // The source is untouched.
  EXPECT_EQ(source.target.get(), &dpm.child(0));
  // Redirecting must write to the copy's records, not to those of the source.
  EXPECT_EQ(dpm.getComponent<Linker>().links[0].to.get(), &dpm);
}

TEST_F(ObjectCopy, CopiesMadeEveryFrameBeginAsFreshComponentsWhereTheyArePlaced) {
  std::vector<std::string> journal;
  SceneObject& dpm = g.engine.require("DPM");
  dpm.getComponent<Linker>().journal = &journal;  // not a field: the copies do not share it
  journal.clear();
  SceneObject& ab = g.engine.require("AB");
  for (int i = 0; i < 5; ++i) {
    SceneObject& stamp = g.engine.instantiate(dpm, {float(i), 0, 0}, Quat{}, &ab);
    // The copy has not started yet when instantiate returns, so a journal set here still catches
    // its start during the following frame.
    stamp.getComponent<Linker>().journal = &journal;
    g.frames(1);
  }
  EXPECT_EQ(ab.childCount(), 5u);
  // Five lines for five frames mean that each stamp started once and that neither the source nor
  // earlier stamps started again. The x values are the requested world positions, although the
  // parent itself sits at x 1.
  EXPECT_EQ(journal, (std::vector<std::string>{"start at 0.000000", "start at 1.000000", "start at 2.000000",
                                               "start at 3.000000", "start at 4.000000"}));
  // A copy of a copy is as whole as the first.
  SceneObject& again = g.engine.instantiate(ab.child(4), {-2, 0, 0}, Quat::fromEuler({0, 0, 90}));
  // The reference leads into the newest copy, neither to the stamp it was made from nor to the
  // first source.
  EXPECT_EQ(again.getComponent<Everything>().target.get(), &again.child(0));
  EXPECT_NEAR(again.eulerAngles().z, 90, 1e-3);
}

TEST_F(ObjectCopy, ARemovedSourceOrAnUnregisteredComponentIsALookupError) {
  SceneObject& other = g.engine.require("Other");
  g.engine.destroyNow(other);
  EXPECT_THROW(g.engine.instantiate(other, {}, Quat{}), LookupError);

  // This type is not in the registry, so an object carrying it cannot be copied, although it can
  // be added to an object directly.
  struct Unlisted : Component {};
  SceneObject& odd = g.engine.createObject("Odd");
  odd.addComponent<Unlisted>();
  EXPECT_THROW(g.engine.instantiate(odd, {}, Quat{}), LookupError);
  EXPECT_EQ(g.engine.roots().size(), 3u);  // DPM, AB, Odd: nothing half made joined the scene
}

}  // namespace
