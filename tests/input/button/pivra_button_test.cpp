#include "input/button/pivra_button.h"

#include <gtest/gtest.h>

#include "platform/media/audio_system.h"
#include "platform/registry.h"
#include "platform/sprites/sprite_renderer.h"
#include "support/game_fixture.h"

using namespace platform;
using testing_support::GameFixture;

namespace {

// Receives the buttons' messages and writes them down.
class Receiver : public Component {
 public:
  std::vector<std::string> got;
  void Down() { got.push_back("Down"); }
  void Up() { got.push_back("Up"); }
  void Btn(int n) { got.push_back("Btn(" + std::to_string(n) + ")"); }
  // Switches off the button that sent it, as the balloon pump does.
  void Lock() {
    got.push_back("Lock");
    engine().require("A").getComponent<PivraButton>().setEnabled(false);
  }
};

struct ButtonGame : GameFixture {
  ButtonGame() {
    engine.registry()
        .add<Receiver>("Receiver")
        .operation("Down", &Receiver::Down)
        .operation("Up", &Receiver::Up)
        .operation("Btn", &Receiver::Btn)
        .operation("Lock", &Receiver::Lock);
    files["art/buttons/button_up.svg"] = testing_support::squareSvg();
    files["art/buttons/button_down.svg"] = testing_support::squareSvg();
    files["art/buttons/button_done.svg"] = testing_support::squareSvg();
    files["sounds/down.wav"] = testing_support::tinyWav();
    files["sounds/done.wav"] = testing_support::tinyWav();
    EXPECT_TRUE(load(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Target", "components": [{"type": "Receiver"}]},
      {"name": "A", "position": [-3, 0], "components": [{"type": "SpriteRenderer", "sprite": "buttons/button_up"},
        {"type": "PivraButton", "targetObject": "Target", "ActionDown": "Down", "ActionUp": "Btn", "itemNumber": 3,
         "buttonPressedSprite": "button_done", "buttonDownSound": "down", "buttonPressedSound": "done"}]},
      {"name": "B", "position": [3, 0], "components": [{"type": "SpriteRenderer", "sprite": "buttons/button_up"},
        {"type": "PivraButton", "targetObject": "Target", "ActionUp": "Up"}]},
      {"name": "Cover", "position": [3, 0, -1], "active": false, "components": [{"type": "BoxCollider"}]}
    ]})"))
        << lastError();
    frames(1);
  }
  std::vector<std::string>& got() { return engine.require("Target").getComponent<Receiver>().got; }
  PivraButton& button(const char* name) { return engine.require(name).getComponent<PivraButton>(); }
  std::string spriteOf(const char* name) { return engine.require(name).getComponent<SpriteRenderer>().sprite.name(); }
};

TEST(ToolkitButton, APressGrowsSendsItsMessagesAndShowsItsSprites) {
  ButtonGame g;
  SceneObject& a = g.engine.require("A");
  g.input().pointerDown(g.screen(-3, 0));
  g.frames(2);
  // The grow takes 0.05 s of real time before the press message goes out.
  EXPECT_TRUE(g.got().empty());
  EXPECT_GT(a.localScale().x, 1.0f);
  g.seconds(0.1);
  EXPECT_FLOAT_EQ(a.localScale().x, 1.1f);
  EXPECT_EQ(g.got(), (std::vector<std::string>{"Down"}));
  EXPECT_EQ(g.spriteOf("A"), "buttons/button_down");

  g.input().pointerUp(g.screen(-3, 0));
  g.seconds(0.1);
  EXPECT_EQ(g.got(), (std::vector<std::string>{"Down", "Btn(3)"}));
  EXPECT_FLOAT_EQ(a.localScale().x, 1.0f);
  EXPECT_EQ(g.spriteOf("A"), "buttons/button_done");
  g.seconds(0.3);
  EXPECT_EQ(g.spriteOf("A"), "buttons/button_up");
  std::vector<std::string> sounds;
  for (const auto& e : AudioSystem::of(g.engine).events())
    if (e.kind == AudioEventKind::OneShot) sounds.push_back(e.clip);
  EXPECT_EQ(sounds, (std::vector<std::string>{"down", "done"}));
}

TEST(ToolkitButton, WithoutANumberTheReleaseCarriesNoneAndANumberedTargetGetsNothing) {
  ButtonGame g;
  g.button("A").itemNumber = 0;
  g.tap(-3, 0);
  g.seconds(0.5);
  EXPECT_EQ(g.got(), (std::vector<std::string>{"Down"}));
  EXPECT_NE(g.lastError().find("needs a number"), std::string::npos);
  g.tap(3, 0);
  g.seconds(0.5);
  EXPECT_EQ(g.got(), (std::vector<std::string>{"Down", "Up"}));
}

TEST(ToolkitButton, SlidingOffAndReleasingElsewhereSendsOnlyThePress) {
  ButtonGame g;
  SceneObject& a = g.engine.require("A");
  g.input().pointerDown(g.screen(-3, 0));
  g.seconds(0.1);
  g.input().pointerMove(g.screen(0, 3));
  g.seconds(0.1);
  EXPECT_FLOAT_EQ(a.localScale().x, 1.0f);
  EXPECT_EQ(g.spriteOf("A"), "buttons/button_up");
  g.input().pointerMove(g.screen(-3, 0.2f));  // back on: it grows again
  g.seconds(0.1);
  EXPECT_FLOAT_EQ(a.localScale().x, 1.1f);
  g.input().pointerMove(g.screen(0, 3));
  g.seconds(0.1);
  g.input().pointerUp(g.screen(0, 3));
  g.seconds(0.5);
  EXPECT_EQ(g.got(), (std::vector<std::string>{"Down"}));
  EXPECT_FALSE(g.button("A").isHandlingPress());
}

// The mouse is one pointer: a tap that lifts while its button is still
// growing is that button's, whole, and the next press of the mouse belongs
// to the button under it, however soon it comes.
TEST(ToolkitButton, AQuickTapCountsAndTheMousesNextPressBelongsToTheButtonUnderIt) {
  for (int gapFrames : {2, 3, 6}) {
    SCOPED_TRACE(gapFrames);
    ButtonGame g;
    g.input().pointerDown(g.screen(-3, 0));
    g.frames(1);
    g.input().pointerUp(g.screen(-3, 0));
    g.frames(gapFrames - 1);
    g.tap(3, 0);
    g.seconds(0.6);
    EXPECT_EQ(g.got(), (std::vector<std::string>{"Down", "Btn(3)", "Up"}));
    EXPECT_FLOAT_EQ(g.engine.require("A").localScale().x, 1.0f);
    EXPECT_EQ(g.spriteOf("A"), "buttons/button_up");
    EXPECT_FALSE(g.button("A").isHandlingPress());
  }
}

// A press lifted off the button before its grow was over counts for
// nothing, and the button does not stay grown.
TEST(ToolkitButton, APressLiftedOffTheButtonDuringItsGrowGoesBackToRest) {
  ButtonGame g;
  g.input().pointerDown(g.screen(-3, 0));
  g.frames(1);
  g.input().pointerMove(g.screen(0, 3));
  g.input().pointerUp(g.screen(0, 3));
  g.seconds(0.5);
  EXPECT_EQ(g.got(), (std::vector<std::string>{"Down"}));
  EXPECT_FLOAT_EQ(g.engine.require("A").localScale().x, 1.0f);
  EXPECT_EQ(g.spriteOf("A"), "buttons/button_up");
}

// Taps on one button while the last press is still shown: a button that
// loads a scene or opens a dialog counts the first only; a keypad key or a
// toy marked to take every tap counts each one, by mouse or by finger.
TEST(ToolkitButton, RepeatedTapsCountOnceUnlessTheButtonTakesEveryTap) {
  struct Case {
    bool everyTap;
    bool fingers;
    double gap;
    std::size_t counted;
  };
  for (const Case c : {Case{false, false, 0.15, 1}, Case{false, false, 0.05, 1}, Case{true, false, 0.3, 3},
                       Case{true, false, 0.05, 3}, Case{true, true, 0.05, 3}, Case{false, false, 0.5, 3}}) {
    SCOPED_TRACE(std::string(c.everyTap ? "every tap" : "guarded") + (c.fingers ? ", fingers" : ", mouse") + ", gap " +
                 std::to_string(c.gap));
    ButtonGame g;
    SceneObject& b = g.engine.require("B");
    g.button("B").takesEveryTap = c.everyTap;
    for (int i = 0; i < 3; ++i) {
      if (c.fingers) {
        g.input().touchDown(10 + i, g.screen(3, 0.2f * i));
        g.frames(1);
        g.input().touchUp(10 + i, g.screen(3, 0.2f * i));
        g.frames(1);
      } else {
        g.tap(3, 0.2f * i);
      }
      g.seconds(c.gap);
    }
    g.seconds(0.6);
    EXPECT_EQ(g.got(), std::vector<std::string>(c.counted, "Up"));
    EXPECT_FLOAT_EQ(b.localScale().x, 1.0f);
    EXPECT_EQ(g.spriteOf("B"), "buttons/button_up");
    EXPECT_FALSE(g.button("B").isHandlingPress());
  }
}

// A key that takes every tap, pressed again while a finger still holds it:
// the first press counts then (it is on the key), the second when it lifts.
TEST(ToolkitButton, AnEveryTapButtonPressedByASecondFingerCountsBoth) {
  ButtonGame g;
  g.button("A").takesEveryTap = true;
  g.input().touchDown(1, g.screen(-3, 0));
  g.seconds(0.1);
  g.input().touchDown(2, g.screen(-3, 0.3f));
  g.frames(1);
  EXPECT_EQ(g.got(), (std::vector<std::string>{"Down", "Btn(3)"}));
  g.input().touchUp(2, g.screen(-3, 0.3f));
  g.seconds(0.2);
  g.input().touchUp(1, g.screen(-3, 0));
  g.seconds(0.6);
  EXPECT_EQ(g.got(), (std::vector<std::string>{"Down", "Btn(3)", "Down", "Btn(3)"}));
  EXPECT_FLOAT_EQ(g.engine.require("A").localScale().x, 1.0f);
}

TEST(ToolkitButton, TwoFingersPressTwoButtonsAndACoverBlocksTheOneBehind) {
  ButtonGame g;
  g.input().setMultiTouch(true);
  g.input().touchDown(1, g.screen(-3, 0));
  g.input().touchDown(2, g.screen(3, 0));
  g.seconds(0.1);
  EXPECT_TRUE(g.button("A").isHandlingPress());
  EXPECT_TRUE(g.button("B").isHandlingPress());
  g.input().touchUp(2, g.screen(3, 0));
  g.seconds(0.1);
  EXPECT_EQ(g.got(), (std::vector<std::string>{"Down", "Up"}));
  EXPECT_TRUE(g.button("A").isHandlingPress());  // finger 1 still holds A
  g.input().touchUp(1, g.screen(-3, 0));
  g.seconds(0.5);
  EXPECT_EQ(g.got(), (std::vector<std::string>{"Down", "Up", "Btn(3)"}));

  g.engine.findPath("Cover")->setActive(true);
  g.input().touchDown(3, g.screen(3, 0));
  g.seconds(0.1);
  g.input().touchUp(3, g.screen(3, 0));
  g.seconds(0.5);
  EXPECT_FALSE(g.button("B").isHandlingPress());
  EXPECT_EQ(g.got().size(), 3u);
}

TEST(ToolkitButton, ASwitchedOffButtonIgnoresPressesAndANewMessageCountsNextTime) {
  ButtonGame g;
  g.button("B").setEnabled(false);
  g.tap(3, 0);
  g.seconds(0.5);
  EXPECT_TRUE(g.got().empty());
  g.button("B").setEnabled(true);
  g.button("B").ActionUp = "Down";
  g.tap(3, 0);
  g.seconds(0.5);
  EXPECT_EQ(g.got(), (std::vector<std::string>{"Down"}));
}

TEST(ToolkitButton, ButtonsSwitchedOffOrHiddenMidPressGoBackToTheirRestSize) {
  for (bool hide : {false, true}) {
    SCOPED_TRACE(hide ? "hidden" : "switched off");
    ButtonGame g;
    SceneObject& a = g.engine.require("A");
    for (int round = 0; round < 3; ++round) {
      g.input().pointerDown(g.screen(-3, 0));
      g.seconds(0.1);
      ASSERT_FLOAT_EQ(a.localScale().x, 1.1f);
      if (hide)
        a.setActive(false);
      else
        g.button("A").setEnabled(false);
      g.input().pointerUp(g.screen(-3, 0));
      g.frames(2);
      if (hide)
        a.setActive(true);
      else
        g.button("A").setEnabled(true);
      g.frames(1);
      EXPECT_FLOAT_EQ(a.localScale().x, 1.0f);
      EXPECT_FALSE(g.button("A").isHandlingPress());
    }
    EXPECT_EQ(g.spriteOf("A"), "buttons/button_up");
  }
}

// A button whose press message switches it off ends its press there, back
// at its rest size, whether the finger lifted during its grow or stays.
TEST(ToolkitButton, AButtonItsOwnPressSwitchesOffGoesBackToRestAtOnce) {
  for (int heldFrames : {1, 30}) {
    SCOPED_TRACE(heldFrames);
    ButtonGame g;
    g.button("A").ActionDown = "Lock";
    SceneObject& a = g.engine.require("A");
    g.input().pointerDown(g.screen(-3, 0));
    g.frames(heldFrames);
    g.input().pointerUp(g.screen(-3, 0));
    g.seconds(0.5);
    EXPECT_EQ(g.got(), (std::vector<std::string>{"Lock"}));
    EXPECT_FLOAT_EQ(a.localScale().x, 1.0f);
    EXPECT_EQ(g.spriteOf("A"), "buttons/button_up");
  }
}

// Even the quickest tap shows: the tint is there in the frame of the press
// and stays until the rest sprite comes back; sliding off, switching the
// button off, or the game recolouring it in the meantime each end it right.
TEST(ToolkitButton, ThePressedColourShowsFromTheFrameOfThePressUntilTheRestSpriteReturns) {
  const Color rest{1, 0.5f, 1, 1}, tinted{0.5f, 0.25f, 0.75f, 1};
  auto setUp = [&](ButtonGame& g) -> SpriteRenderer& {
    g.button("A").pressedColor = {0.5f, 0.5f, 0.75f, 1};
    auto& picture = g.engine.require("A").getComponent<SpriteRenderer>();
    picture.color = rest;
    return picture;
  };
  {
    SCOPED_TRACE("a quick tap");
    ButtonGame g;
    SpriteRenderer& picture = setUp(g);
    g.input().pointerDown(g.screen(-3, 0));
    g.frames(1);
    EXPECT_EQ(picture.color, tinted);
    g.input().pointerUp(g.screen(-3, 0));
    g.seconds(0.3);  // the grow, the shrink and most of the pressed wait
    EXPECT_EQ(picture.color, tinted);
    g.seconds(0.2);
    EXPECT_EQ(picture.color, rest);
    EXPECT_EQ(g.spriteOf("A"), "buttons/button_up");
  }
  {
    SCOPED_TRACE("slid off and back on");
    ButtonGame g;
    SpriteRenderer& picture = setUp(g);
    g.input().pointerDown(g.screen(-3, 0));
    g.seconds(0.1);
    g.input().pointerMove(g.screen(0, 3));
    g.seconds(0.1);
    EXPECT_EQ(picture.color, rest);
    g.input().pointerMove(g.screen(-3, 0));
    g.frames(1);
    EXPECT_EQ(picture.color, tinted);
    g.button("A").setEnabled(false);
    EXPECT_EQ(picture.color, rest);
  }
  {
    SCOPED_TRACE("a scene that names no colour darkens a little; white leaves it alone");
    ButtonGame g;
    auto& picture = g.engine.require("B").getComponent<SpriteRenderer>();
    g.input().pointerDown(g.screen(3, 0));
    g.frames(1);
    EXPECT_LT(picture.color.r + picture.color.g + picture.color.b, 2.8f);
    g.input().pointerUp(g.screen(3, 0));
    g.seconds(0.6);
    EXPECT_EQ(picture.color, (Color{1, 1, 1, 1}));
    g.button("B").pressedColor = {1, 1, 1, 1};
    g.input().pointerDown(g.screen(3, 0));
    g.frames(1);
    EXPECT_EQ(picture.color, (Color{1, 1, 1, 1}));
  }
  {
    SCOPED_TRACE("recoloured by the game while pressed");
    ButtonGame g;
    SpriteRenderer& picture = setUp(g);
    g.input().pointerDown(g.screen(-3, 0));
    g.frames(1);
    const Color faded{1, 1, 1, 0.2f};
    picture.color = faded;
    g.input().pointerUp(g.screen(-3, 0));
    g.seconds(0.6);
    EXPECT_EQ(picture.color, faded);
  }
}

TEST(ToolkitButton, ACompletedPressRaisesUpThenPressedAfterItsMessage) {
  ButtonGame g;
  std::vector<std::string> order;
  PivraButton& b = g.button("B");
  b.ButtonPressedEvent.subscribe([&](PivraButton&) { order.push_back("pressed"); });
  b.ButtonUpEvent.subscribe([&](PivraButton&) { order.push_back("up:" + std::to_string(g.got().size())); });
  g.tap(3, 0);
  g.seconds(0.2);
  EXPECT_EQ(order, (std::vector<std::string>{"up:1", "pressed"}));
}

// A button under an object with a camera of its own is pressed through that
// camera, not the main one.
TEST(ToolkitButton, FindsTheCameraAboveItBeforeTheMainOne) {
  ButtonGame g;
  ASSERT_TRUE(g.load(R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
    {"name": "Target", "components": [{"type": "Receiver"}]},
    {"name": "Overlay", "position": [40, 0, -10], "components": [{"type": "Camera"}], "children": [
      {"name": "Corner", "position": [3, 0, 10], "components": [{"type": "SpriteRenderer", "sprite": "buttons/button_up"},
        {"type": "PivraButton", "targetObject": "Target", "ActionUp": "Up"}]}]}
  ]})"))
      << g.lastError();
  g.frames(1);
  // Where the overlay camera shows the button on screen: the same pixel as world (3, 0) for the main camera.
  g.tap(3, 0);
  g.seconds(0.2);
  EXPECT_EQ(g.got(), (std::vector<std::string>{"Up"}));
}

}  // namespace
