/*
 * Loads scenes and build lists from JSON text held in memory and checks what the engine holds
 * afterwards. A test hands scene text straight to load(), which returns false and leaves the
 * reason in lastError(), or puts text into the `files` map, where build list scenes and includes
 * are found by name. A refused load has to leave the current scene in place, which the tests prove
 * by looking for an object that was there before. loadScene() takes effect only when a frame ends,
 * so a frame is run before the result is checked.
 */
#include <gtest/gtest.h>

#include "support/probe.h"

using namespace platform;
using testing_support::Everything;
using testing_support::Mood;
using testing_support::Probe;
using testing_support::TestGame;

namespace {

// Root names Root/Child and Other, and Other stands after it in the text, so references can be
// resolved only once the objects exist. Spark/Tail is a path inside the template and has to lead
// into each copy made from it.
const char* kFullScene = R"({
  "objects": [
    {"name": "Root", "tag": "Tag1", "position": [1, 2], "rotation": [0, 0, 90], "scale": 2,
     "components": [{"type": "Everything", "count": 3, "speed": 1.5, "flag": true, "text": "hi",
                     "size": [2, 3], "offset": [1, 2, 3], "tint": "#ff000080", "mood": "Wild",
                     "numbers": [1, 2], "targets": ["Root/Child", "Other"], "target": "Other",
                     "probe": "Other", "spawn": "Spark",
                     "keys": [{"time": 0.5, "value": [1, 1]}]}],
     "children": [{"name": "Child", "active": false}]},
    {"name": "Other", "components": [{"type": "Probe", "enabled": false, "label": "other"}]}
  ],
  "templates": [
    {"name": "Spark", "components": [{"type": "Everything", "target": "Spark/Tail"}],
     "children": [{"name": "Tail"}]}
  ]
})";

TEST(SceneFiles, EveryKindOfFieldIsRead) {
  TestGame g;
  ASSERT_TRUE(g.load(kFullScene)) << g.lastError();
  SceneObject& root = g.engine.require("Root");
  EXPECT_EQ(root.tag(), "Tag1");
  EXPECT_EQ(root.localPosition(), Vec3(1, 2, 0));
  EXPECT_NEAR(root.eulerAngles().z, 90, 1e-3);
  EXPECT_EQ(root.localScale(), Vec3(2, 2, 2));
  EXPECT_FALSE(root.child(0).activeSelf());

  auto& e = root.getComponent<Everything>();
  EXPECT_EQ(e.count, 3);
  EXPECT_FLOAT_EQ(e.speed, 1.5f);
  EXPECT_TRUE(e.flag);
  EXPECT_EQ(e.text, "hi");
  EXPECT_EQ(e.size, Vec2(2, 3));
  EXPECT_EQ(e.offset, Vec3(1, 2, 3));
  // The last two digits of #ff000080 are the alpha: hex 80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(e.tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(e.mood, Mood::Wild);
  EXPECT_EQ(e.numbers, (std::vector<int>{1, 2}));
  ASSERT_EQ(e.targets.size(), 2u);
  EXPECT_EQ(e.targets[0].get(), &root.child(0));
  EXPECT_EQ(e.target.get(), g.engine.find("Other"));
  // The text names an object, but the field holds the Probe on it. That Probe is disabled and can
  // be referred to all the same.
  ASSERT_TRUE(e.probe);
  EXPECT_FALSE(e.probe->isEnabled());
  EXPECT_EQ(e.probe->label, "other");
  ASSERT_EQ(e.keys.size(), 1u);
  EXPECT_EQ(e.keys[0].value, Vec3(1, 1, 0));

  // A template copy is whole, and its own references point into the copy.
  SceneObject& a = g.engine.instantiate(e.spawn, {3, 0, 0}, Quat::fromEuler({0, 0, 45}));
  // The second copy shows that nothing is shared: were the targets left pointing at the template's
  // Tail or at the first copy's, one of the address checks below would fail.
  SceneObject& b = g.engine.instantiate(e.spawn, {-3, 0, 0}, Quat{});
  EXPECT_EQ(a.position(), Vec3(3, 0, 0));
  EXPECT_NEAR(a.eulerAngles().z, 45, 1e-3);
  EXPECT_EQ(a.getComponent<Everything>().target.get(), &a.child(0));
  EXPECT_EQ(b.getComponent<Everything>().target.get(), &b.child(0));
}

struct BadScene {
  const char* what;
  const char* json;
  const char* message;
};

TEST(SceneFiles, BadInputRefusesTheWholeSceneAndKeepsTheCurrentOne) {
  // For a field at fault the message can lead from the file through the object's path to the
  // component and field, so that B, a child of A, is named A/B.
  const BadScene cases[] = {
      {"broken JSON", R"({"objects": [)", "test.json: not valid JSON"},
      {"unknown component", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
       "test.json: A: unknown component 'Nope'"},
      {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "colour": 1}]}]})",
       "test.json: A: Probe.colour: unknown field"},
      {"wrong type", R"({"objects": [{"name": "A", "children": [{"name": "B",
           "components": [{"type": "Everything", "count": "three"}]}]}]})",
       "test.json: A/B: Everything.count: expected a whole number, found a text"},
      {"dangling reference",
       R"({"objects": [{"name": "A", "components": [{"type": "Everything", "target": "A/Gone"}]}]})",
       "test.json: A: Everything.target: reference 'A/Gone' leads nowhere"},
      {"reference lacking the part",
       R"({"objects": [{"name": "A", "components": [{"type": "Everything", "probe": "A"}]}]})",
       "test.json: A: Everything.probe: 'A' lacks the part this field needs"},
      {"unknown enumeration", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "mood": "Sad"}]}]})",
       "test.json: A: Everything.mood: unknown value 'Sad'"},
      {"bad template",
       R"({"objects": [], "templates": [{"name": "T", "components": [{"type": "Probe", "number": 1.5}]}]})",
       "test.json: T: Probe.number: expected a whole number"},
      {"unknown template", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "spawn": "X"}]}]})",
       "no template named 'X'"},
      {"object key", R"({"objects": [{"name": "A", "positon": [1, 2]}]})", "test.json: A: unknown key 'positon'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new game for each case, so the error count below covers this case alone.
    TestGame g;
    ASSERT_TRUE(g.load(R"({"objects": [{"name": "Keep"}]})"));
    EXPECT_FALSE(g.load(c.json));
    EXPECT_NE(g.lastError().find(c.message), std::string::npos) << g.lastError();
    EXPECT_EQ(g.engine.log().errorCount(), 1u);
    EXPECT_NE(g.engine.find("Keep"), nullptr);
    // A case whose text has an A would leave it here if objects were added before the whole scene
    // was checked.
    EXPECT_EQ(g.engine.find("A"), nullptr);
  }
}

TEST(BuildList, LoadsByIndexAndNameAtTheEndOfTheFrame) {
  TestGame g;
  g.files["build.json"] = R"({"scenes": [{"file": "a.json", "name": "First"}, {"file": "b.json", "name": "Scene1"},
                                          {"file": "broken.json", "name": "Broken"}]})";
  g.files["a.json"] = R"({"objects": [{"name": "InA"}, {"name": "Keeper"}]})";
  g.files["b.json"] = R"({"objects": [{"name": "InB"}]})";
  g.files["broken.json"] = R"({"objects": [{"name": "X", "components": [{"type": "Missing"}]}]})";
  // Indices follow the order of the list: First is 0, Scene1 is 1, Broken is 2. The fault in
  // broken.json shows only when that scene is loaded.
  g.engine.setBuildList(BuildList::parse(g.files["build.json"], "build.json"));

  ASSERT_TRUE(g.engine.loadSceneNow(0));
  EXPECT_EQ(g.engine.sceneIndex(), 0);
  g.engine.find("Keeper")->setSurviveSceneLoad(true);

  g.engine.loadScene("Scene1");
  EXPECT_NE(g.engine.find("InA"), nullptr);  // not before the frame ends
  g.frames(1);
  EXPECT_EQ(g.engine.sceneIndex(), 1);
  EXPECT_EQ(g.engine.sceneName(), "Scene1");
  EXPECT_EQ(g.engine.find("InA"), nullptr);
  EXPECT_NE(g.engine.find("InB"), nullptr);
  EXPECT_NE(g.engine.find("Keeper"), nullptr);
  EXPECT_EQ(g.engine.roots().front()->name(), "InB");  // the scene's own objects come first

  // Four requests that cannot be met: an index past the three entries, a negative one, a name not
  // in the list, and entry 2, which is listed but holds an unknown component type.
  for (auto load :
       {std::function<void()>([&] { g.engine.loadScene(7); }), std::function<void()>([&] { g.engine.loadScene(-1); }),
        std::function<void()>([&] { g.engine.loadScene("Nowhere"); }),
        std::function<void()>([&] { g.engine.loadScene(2); })}) {
    std::size_t errors = g.engine.log().errorCount();
    load();
    g.frames(1);
    EXPECT_EQ(g.engine.log().errorCount(), errors + 1);
    EXPECT_EQ(g.engine.sceneIndex(), 1);
    EXPECT_NE(g.engine.find("InB"), nullptr);
  }
}

TEST(BuildList, MalformedListsAreRefusedWithTheirReason) {
  EXPECT_THROW(BuildList::parse("[]", "build.json"), LoadError);
  EXPECT_THROW(BuildList::parse(R"({"scenes": [{"name": "x"}]})", "build.json"), LoadError);
  EXPECT_THROW(BuildList::parse(R"({"scenes": [{"file": "a", "name": "x"}, {"file": "b", "name": "x"}]})", "b"),
               LoadError);
  // A name may be left out: the first entry has only a file, yet it takes index 0, so Scene1 is
  // found at 1.
  EXPECT_EQ(BuildList::parse(R"({"scenes": [{"file": "a"}, {"file": "b", "name": "Scene1"}]})", "b").indexOf("Scene1"),
            1);
}

}  // namespace

namespace {

TEST(SceneFiles, IncludedFilesAddTheirObjectsAndTemplates) {
  TestGame g;
  // The bank includes its neighbour by the full name shared/deeper.json: names are not relative to
  // the including file.
  g.files["shared/bank.json"] = R"({"objects": [{"name": "Sounds"}], "templates": [{"name": "Star"}],
                                    "include": ["shared/deeper.json"]})";
  g.files["shared/deeper.json"] = R"({"objects": [{"name": "Hit"}]})";
  // Own uses the template Star and the object Sounds, both from the included bank, so references
  // are resolved with the includes already in.
  ASSERT_TRUE(g.load(R"({"objects": [{"name": "Own", "components": [{"type": "Everything", "spawn": "Star",
                                      "target": "Sounds"}]}],
                         "include": ["shared/bank.json"]})"))
      << g.lastError();
  ASSERT_EQ(g.engine.roots().size(), 3u);
  // The scene's own objects come first, then those of the included file, then those of the file
  // that one includes.
  EXPECT_EQ(g.engine.roots()[0]->name(), "Own");
  EXPECT_EQ(g.engine.roots()[1]->name(), "Sounds");
  EXPECT_EQ(g.engine.roots()[2]->name(), "Hit");
  EXPECT_TRUE(g.engine.require("Own").getComponent<testing_support::Everything>().spawn);

  g.files["loop.json"] = R"({"include": ["loop.json"]})";
  EXPECT_FALSE(g.load(R"({"include": ["loop.json"]})"));
  EXPECT_NE(g.lastError().find("loop.json: includes itself"), std::string::npos);
  EXPECT_FALSE(g.load(R"({"include": ["missing.json"]})"));
  EXPECT_NE(g.lastError().find("included file 'missing.json' cannot be read"), std::string::npos);
  g.files["bad.json"] = R"({"objects": [{"name": "X", "components": [{"type": "Probe", "label": 3}]}]})";
  EXPECT_FALSE(g.load(R"({"include": ["bad.json"]})"));
  EXPECT_NE(g.lastError().find("bad.json: X: Probe.label: expected a text"), std::string::npos) << g.lastError();
  EXPECT_NE(g.engine.find("Own"), nullptr);
}

}  // namespace
