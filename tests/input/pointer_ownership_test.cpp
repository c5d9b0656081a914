// Small hands: a finger or a palm resting on the screen never blocks play,
// the finger that picked a thing up owns it, and a stage can take a thing
// out of the child's hands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/button/pivra_button.h"
#include "platform/physics/collider.h"
#include "platform/sprites/ui.h"
#include "support/game_fixture.h"

using namespace platform;
using testing_support::GameFixture;

namespace {

class Receiver : public Component {
 public:
  std::vector<std::string> got;
  void Pressed() { got.push_back("Pressed"); }
  void Pick(int n) { got.push_back("Pick(" + std::to_string(n) + ")"); }
};

// Two snap-back things, a button, and a scrolling list of buttons.
struct HandsGame : GameFixture {
  HandsGame() {
    engine.registry()
        .add<Receiver>("Receiver")
        .operation("Pressed", &Receiver::Pressed)
        .operation("Pick", &Receiver::Pick);
    files["art/fx/square.svg"] = testing_support::squareSvg(140);
    std::string list;
    for (int n = 1; n <= 6; ++n)
      list += std::string(n > 1 ? "," : "") + R"({"name": "Choice)" + std::to_string(n) + R"(", "position": [)" +
              std::to_string(2 * (n - 1)) + R"(, 0, 0], "components": [{"type": "SpriteRenderer", "sprite":
              "fx/square"}, {"type": "PivraButton", "targetObject": "Target", "ActionUp": "Pick", "itemNumber": )" +
              std::to_string(n) + "}]}";
    EXPECT_TRUE(load(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Target", "components": [{"type": "Receiver"}]},
      {"name": "Cup", "position": [-4, 0, 0], "components": [{"type": "BoxCollider", "size": [1.4, 1.4, 0.2]},
        {"type": "Drag3"}]},
      {"name": "Plate", "position": [0, 0, 0], "components": [{"type": "BoxCollider", "size": [1.4, 1.4, 0.2]},
        {"type": "Drag3"}]},
      {"name": "Play", "position": [4, 3, 0], "components": [{"type": "SpriteRenderer", "sprite": "fx/square"},
        {"type": "PivraButton", "targetObject": "Target", "ActionUp": "Pressed"}]},
      {"name": "List", "position": [-3, -3.5, 0], "components": [{"type": "ScrollView", "content": "List/Content",
        "viewportSize": [6, 2], "vertical": false}],
       "children": [{"name": "Content", "position": [-2.3, 0, 0], "children": [)" +
                     list + R"(]}]}
    ]})"))
        << lastError();
    frames(1);
  }
  Vec3 at(const char* name) { return engine.require(name).position(); }
  std::vector<std::string>& got() { return engine.require("Target").getComponent<Receiver>().got; }
  // A palm resting on the bottom-left corner of the screen, on nothing.
  void restPalm() {
    input().touchDown(9, screen(-8.6f, -4.8f));
    frames(1);
  }
};

TEST(SmallHands, AFingerRestingOnNothingNeitherBlocksNorSteersAnotherFingersDrag) {
  HandsGame g;
  g.restPalm();
  g.input().touchDown(1, g.screen(-4, 0));
  g.frames(1);
  g.input().touchMove(1, g.screen(-1, 2));
  g.input().touchMove(9, g.screen(-8.0f, -4.5f));  // the palm shifts a little
  g.frames(2);
  EXPECT_NEAR(g.at("Cup").x, -1, 1e-3);
  EXPECT_NEAR(g.at("Cup").y, 2, 1e-3);
  g.input().touchUp(1, g.screen(-1, 2));
  g.frames(1);
  EXPECT_EQ(g.at("Cup"), (Vec3{-4, 0, 0}));
  // The palm still rests: the next finger picks the plate up just as well.
  g.input().touchDown(2, g.screen(0, 0));
  g.frames(1);
  g.input().touchMove(2, g.screen(1, 1));
  g.frames(1);
  EXPECT_NEAR(g.at("Plate").x, 1, 1e-3);
}

TEST(SmallHands, WhileAThingIsHeldOtherFingersPressButtonsButPickNothingUp) {
  HandsGame g;
  g.restPalm();
  g.input().touchDown(1, g.screen(-4, 0));
  g.frames(1);
  g.input().touchDown(2, g.screen(0, 0));  // onto the plate: no second drag
  g.input().touchDown(3, g.screen(4, 3));  // onto the button: pressed as usual
  g.frames(1);
  g.input().touchMove(2, g.screen(2, 2));
  g.input().touchUp(3, g.screen(4, 3));
  g.seconds(0.2);
  EXPECT_EQ(g.at("Plate"), (Vec3{0, 0, 0}));
  EXPECT_EQ(g.got(), (std::vector<std::string>{"Pressed"}));
  // The finger that owns the cup still drags it.
  g.input().touchMove(1, g.screen(-3, 1));
  g.frames(1);
  EXPECT_NEAR(g.at("Cup").x, -3, 1e-3);
}

TEST(SmallHands, AThingTakenOutOfTheChildsHandsStaysWhereItWas) {
  struct Case {
    const char* how;
    void (*take)(SceneObject&);
  };
  for (const Case c :
       {Case{"collider switched off", [](SceneObject& o) { o.getComponent<BoxCollider>().setEnabled(false); }},
        Case{"collider removed", [](SceneObject& o) { o.engine().destroy(o.getComponent<BoxCollider>()); }}}) {
    SCOPED_TRACE(c.how);
    HandsGame g;
    g.restPalm();
    SceneObject& cup = g.engine.require("Cup");
    g.input().touchDown(1, g.screen(-4, 0));
    g.frames(1);
    g.input().touchMove(1, g.screen(-2, 1));
    g.frames(1);
    c.take(cup);
    g.frames(1);
    g.input().touchMove(1, g.screen(3, 3));
    g.frames(2);
    g.input().touchUp(1, g.screen(3, 3));
    g.frames(2);
    EXPECT_NEAR(cup.position().x, -2, 1e-3);  // no further move and no snap back
    EXPECT_NEAR(cup.position().y, 1, 1e-3);
  }
}

TEST(SmallHands, WhereAThingWasTappedIsTheTappingFingersPointNotThePalms) {
  HandsGame g;
  g.restPalm();
  g.input().touchDown(1, g.screen(4, 3));  // a tap on the button
  g.frames(1);
  g.input().touchUp(1, g.screen(4, 3));
  g.frames(2);
  const Vec3 at = Camera::pointerWorld(g.engine);
  EXPECT_NEAR(at.x, 4, 1e-3);
  EXPECT_NEAR(at.y, 3, 1e-3);
}

TEST(SmallHands, TheMouseOwnsWhatItPicksUpToo) {
  HandsGame g;
  g.drag(-4, 0, -2, 2, 0.2);
  EXPECT_EQ(g.at("Cup"), (Vec3{-4, 0, 0}));
  g.input().pointerDown(g.screen(0, 0));
  g.frames(1);
  g.input().pointerMove(g.screen(2, -1));
  g.frames(1);
  EXPECT_NEAR(g.at("Plate").x, 2, 1e-3);
  g.input().pointerUp(g.screen(2, -1));
  g.frames(1);
}

// The list's window shows x -6..0; the choices stand 2 apart from x -5.3, its left end.

TEST(ScrollList, AQuickTapPicksAndADragOfTheListPicksNothing) {
  HandsGame g;
  g.tap(-3.3f, -3.5f);  // Choice2
  g.seconds(0.1);
  EXPECT_EQ(g.got(), (std::vector<std::string>{"Pick(2)"}));
  g.got().clear();
  // A slide that starts on a choice scrolls the list instead.
  g.drag(-3.3f, -3.5f, -5.3f, -3.5f, 0.3);
  g.seconds(0.5);
  EXPECT_TRUE(g.got().empty());
  EXPECT_LT(g.engine.findPath("List/Content")->position().x, -7.0f);
  // A finger that barely moves is still a tap.
  g.engine.require("List").getComponent<ScrollView>().setHorizontalNormalizedPosition(0);  // back, and still
  g.input().pointerDown(g.screen(-1.3f, -3.5f));
  g.frames(1);
  g.input().pointerMove(g.screen(-1.4f, -3.45f));
  g.frames(1);
  g.input().pointerUp(g.screen(-1.4f, -3.45f));
  g.seconds(0.1);
  EXPECT_EQ(g.got().size(), 1u);
}

TEST(ScrollList, AChoiceScrolledOutOfTheWindowTakesNoPress) {
  HandsGame g;
  // Choice5 stands at x 2.7, outside the window, though its collider is still there.
  g.tap(2.7f, -3.5f);
  g.seconds(0.1);
  EXPECT_TRUE(g.got().empty());
  EXPECT_FLOAT_EQ(g.engine.require("Choice5").localScale().x, 1);
}

}  // namespace
