// The drags' role tables: the role is chosen afresh at every event, the
// first one added wins, a role may keep the thing in a box and send it
// home elsewhere, and a tag means one thing to one drag.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "input/drag/drag.h"
#include "input/drag/drag3.h"
#include "support/game_fixture.h"

using namespace platform;
using testing_support::GameFixture;

namespace {

// A crate under each drag, tagged alike, and the calls the test roles heard.
struct CrateGame : GameFixture {
  std::vector<std::string> heard;
  bool lidOpen = true;

  CrateGame() {
    EXPECT_TRUE(load(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Crate", "tag": "Heavy", "position": [-3, 0, 0], "components": [
        {"type": "BoxCollider", "size": [1.5, 1.5, 0.2]}, {"type": "Drag3"}]},
      {"name": "Tool", "tag": "Heavy", "position": [3, 0, 0], "components": [
        {"type": "BoxCollider", "size": [1.5, 1.5, 0.2]}, {"type": "Drag"}]}
    ]})"))
        << lastError();
    frames(1);
  }
  // A role that writes down each call as its name and the hook.
  DragRole hearing(const std::string& name, DragRole::Choice takes) {
    return {.takes = std::move(takes),
            .pressed = [this, name](SceneObject&, Vec3&) { heard.push_back(name + " pressed"); },
            .held = [this, name](SceneObject&, Vec3) { heard.push_back(name + " held"); },
            .letGo = [this, name](SceneObject&) { heard.push_back(name + " letGo"); }};
  }
  SceneObject& at(const char* name) { return engine.require(name); }
};

TEST(DragRoles, TheFirstRoleThatTakesTheThingNowActsAtEachEvent) {
  CrateGame g;
  DragRoles& roles = Drag3::roles(g.engine.registry());
  roles.add(g.hearing("lid", [&g](const SceneObject& o) { return g.lidOpen && o.name() == "Crate"; }));
  roles.add(g.hearing("box", DragRole::named("Crate")));
  roles.add(g.hearing("late", DragRole::named("Crate")));  // never reached: "box" always takes it first

  g.input().pointerDown(g.screen(-2.6f, 0.3f));
  g.frames(1);
  g.lidOpen = false;  // the stage's choice changes while the crate is held
  g.input().pointerMove(g.screen(-1, 1));
  g.frames(2);
  g.input().pointerUp(g.screen(-1, 1));
  g.frames(1);
  EXPECT_EQ(g.heard, (std::vector<std::string>{"lid pressed", "box held", "box held", "box letGo"}));
  EXPECT_EQ(g.at("Crate").position(), (Vec3{-3, 0, 0}));

  // No role takes the tool: a plain drag, and no role hears of it.
  g.heard.clear();
  g.drag(3.3f, -0.2f, 1, 2, 0.2f);
  EXPECT_TRUE(g.heard.empty());
  EXPECT_EQ(g.at("Tool").position(), (Vec3{3, 0, 0}));
}

TEST(DragRoles, ARoleKeepsTheHeldThingInItsBoxAndSendsItHomeWhereItSays) {
  CrateGame g;
  std::vector<Vec3> heldAt;
  Drag3::roles(g.engine.registry())
      .add({.takes = DragRole::named("Crate"),
            .pressed =
                [](SceneObject&, Vec3& home) {
                  home = {4, -1, 0};
                },
            .keep =
                [](Vec3 at) {
                  return Vec3{std::min(at.x, 1.0f), at.y, at.z};
                },
            .held =
                [&](SceneObject& crate, Vec3 at) {
                  EXPECT_EQ(crate.position(), at);  // already where the role keeps it
                  heldAt.push_back(at);
                }});
  // Grabbed 0.4 right of its centre, carried to x 0.4, 2.4, 4.4: the box stops it at 1.
  g.input().pointerDown(g.screen(-2.6f, 0));
  g.frames(1);
  for (float x : {0.8f, 2.8f, 4.8f}) {
    g.input().pointerMove(g.screen(x, 0.5f));
    g.frames(1);
  }
  const float keptX[] = {0.4f, 1, 1};
  ASSERT_EQ(heldAt.size(), 3u);
  for (std::size_t i = 0; i < heldAt.size(); ++i) {
    EXPECT_NEAR(heldAt[i].x, keptX[i], 1e-4) << i;
    EXPECT_NEAR(heldAt[i].y, 0.5f, 1e-4) << i;
  }
  g.input().pointerUp(g.screen(4.8f, 0.5f));
  g.frames(1);
  EXPECT_EQ(g.at("Crate").position(), (Vec3{4, -1, 0}));
}

TEST(DragRoles, EachDragHasItsOwnRoles) {
  CrateGame g;
  Drag::roles(g.engine.registry()).add(g.hearing("tool", DragRole::tagged("Heavy")));
  Drag3::roles(g.engine.registry()).add(g.hearing("multi", DragRole::tagged("Heavy")));
  g.tap(-3, 0);
  g.tap(3, 0);
  EXPECT_EQ(g.heard, (std::vector<std::string>{"multi pressed", "multi letGo", "tool pressed", "tool letGo"}));
}

}  // namespace
