// The grown-up gate in front of the links that leave the game.

#include "shell/grown_up_gate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>

#include "platform/media/application.h"
#include "platform/sprites/ui.h"
#include "shell/main_menu_button.h"
#include "support/game_fixture.h"

using namespace platform;
using testing_support::GameFixture;

namespace {

const char* kUrl = "https://example.org/parents";

// The gate of a scene: a product, three answer slots and a row of keys 0 to 9
// at y -2 (the key for d at x d - 4.5) on a keypad, the picture of a shut
// gate, a close button, a shade over it all.
std::string gateScene(const std::string& more = "") {
  std::string keys;
  for (int d = 0; d <= 9; ++d)
    keys += R"(, {"name": "Key )" + std::to_string(d) + R"(", "position": [)" + std::to_string(d - 4.5) +
            R"(, -2, -0.2], "components": [{"type": "BoxCollider", "size": [0.9, 0.9, 0.1]},
               {"type": "PivraButton", "targetObject": "Gate", "targetScale": 1, "ActionUp": "Key", "itemNumber": )" +
            std::to_string(d ? d : 10) + "}]}";
  return R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
    {"name": "Stage", "components": [{"type": "BoxCollider", "size": [30, 20, 0.1]}]})" +
         more + R"(,
    {"name": "Gate", "position": [0, 0, -7], "components": [{"type": "GrownUpGate", "panel": "Gate/Panel",
       "keypad": "Gate/Panel/Keypad", "waitPicture": "Gate/Panel/Wait", "question": "Gate/Panel/Keypad/Question",
       "slots": ["Gate/Panel/Keypad/Slot 1", "Gate/Panel/Keypad/Slot 2", "Gate/Panel/Keypad/Slot 3"]}], "children": [
      {"name": "Panel", "active": false, "children": [
        {"name": "Shade", "position": [0, 0, 0.5], "components": [{"type": "BoxCollider", "size": [30, 20, 0.1]}]},
        {"name": "Close", "position": [4, 3, -0.2], "components": [{"type": "BoxCollider", "size": [1, 1, 0.1]},
           {"type": "PivraButton", "targetObject": "Gate", "targetScale": 1, "ActionUp": "Close"}]},
        {"name": "Wait", "active": false},
        {"name": "Keypad", "children": [
          {"name": "Question", "components": [{"type": "TextLabel"}]},
          {"name": "Slot 1", "components": [{"type": "TextLabel"}]},
          {"name": "Slot 2", "components": [{"type": "TextLabel"}]},
          {"name": "Slot 3", "components": [{"type": "TextLabel"}]})" +
         keys + "]}]}]}]}";
}

struct GateGame : GameFixture {
  explicit GateGame(bool gateOn = true) {
    files["settings/links.json"] = std::string(R"({"grownUpGate": )") + (gateOn ? "true" : "false") +
                                   R"(, "storePrefix": "https://store.example/app?id=", "privacyPolicy": "",
                                         "moreGames": "", "document": ""})";
    files["settings/build.json"] = R"({"applicationId": "org.example.party"})";
  }
  void open(const std::string& scene = gateScene()) {
    ASSERT_TRUE(load(scene)) << lastError();
    frames(1);
  }
  GrownUpGate& gate() { return engine.require("Gate").getComponent<GrownUpGate>(); }
  bool panelShown() { return engine.findPath("Gate/Panel")->activeSelf(); }
  bool shown(const char* path) { return engine.findPath(path)->activeInHierarchy(); }
  std::string text(const char* path) { return engine.findPath(path)->getComponent<TextLabel>().text; }
  void press(int digit) {
    tap(static_cast<float>(digit) - 4.5f, -2);
    seconds(0.35);  // the key rests after each press
  }
  void type(int number) {
    for (char c : std::to_string(number)) press(c - '0');
  }
  const std::vector<std::string>& links() { return Application::of(engine).openedLinks(); }
};

TEST(GrownUpGate, TheRightAnswerOpensTheLinkOnceAfterWhatThePressDoesBesides) {
  GateGame g;
  g.open();
  std::vector<std::string> order;
  openLinkBehindGate(g.engine, kUrl, [&] { order.push_back("passed, links: " + std::to_string(g.links().size())); });
  ASSERT_TRUE(g.panelShown());
  const int answer = g.gate().answer();
  g.press(answer / 100);
  g.press(answer / 10 % 10);
  EXPECT_EQ(g.text("Gate/Panel/Keypad/Slot 1"), std::to_string(answer / 100));
  EXPECT_EQ(g.text("Gate/Panel/Keypad/Slot 2"), std::to_string(answer / 10 % 10));
  EXPECT_EQ(g.text("Gate/Panel/Keypad/Slot 3"), "");
  EXPECT_TRUE(g.links().empty());
  g.press(answer % 10);
  EXPECT_FALSE(g.panelShown());
  EXPECT_EQ(g.links(), std::vector<std::string>{kUrl});
  EXPECT_EQ(order, std::vector<std::string>{"passed, links: 0"});
  EXPECT_TRUE(g.engine.log().contains("grown-up gate: passed"));
  g.type(answer);  // the keys are gone with the panel
  EXPECT_EQ(g.links().size(), 1u);
  EXPECT_EQ(order.size(), 1u);
}

TEST(GrownUpGate, AWrongAnswerTheCloseButtonAndTheBackKeyOpenNothing) {
  const char* ways[] = {"wrong answer", "close button", "back key"};
  for (const char* way : ways) {
    SCOPED_TRACE(way);
    // Each way gets a new game, so the log line and the links checked below cannot come from the
    // way before.
    GateGame g;
    g.open();
    bool passed = false;
    openLinkBehindGate(g.engine, kUrl, [&] { passed = true; });
    const int answer = g.gate().answer();
    if (std::string(way) == "wrong answer") {
      // One more than the answer still fills both slots: for 12 the keys are 1 and 3. The press
      // helper waits 0.35 seconds after the last digit, so the panel has to outlast that and be
      // gone after the further press and the half second below.
      g.type(answer + 1);
      EXPECT_TRUE(g.panelShown()) << "the wrong answer shows a moment";
      g.press(answer % 10);  // too late: the keys wait for the close
      g.seconds(0.5);
    } else if (std::string(way) == "close button") {
      g.tap(4, 3);
      g.frames(1);
    } else {
      g.pressKeyBack();
    }
    EXPECT_FALSE(g.panelShown());
    EXPECT_FALSE(g.gate().isOpen());
    EXPECT_TRUE(g.engine.log().contains("grown-up gate: closed"));
    // Typing the right answer after the close shows that a closed gate keeps no pending link that
    // a late press could still release.
    g.type(answer);
    EXPECT_TRUE(g.links().empty());
    EXPECT_FALSE(passed);
  }
}

TEST(GrownUpGate, SwitchedOffTheLinkOpensAtOnceAsThePartsSay) {
  GateGame g(false);
  g.open();
  std::vector<std::string> order;
  // With the gate off, the callback still runs before the link opens, so callers can rely on one
  // order in both settings.
  openLinkBehindGate(g.engine, kUrl, [&] { order.push_back("passed, links: " + std::to_string(g.links().size())); });
  EXPECT_FALSE(g.panelShown());
  EXPECT_EQ(g.links(), std::vector<std::string>{kUrl});
  EXPECT_EQ(order, std::vector<std::string>{"passed, links: 0"});
}

TEST(GrownUpGate, EveryOpeningAsksANewProductWithThreeDigitsAsTheQuestionShows) {
  GateGame g;
  g.open();
  int last = -1;
  for (int k = 0; k < 200; ++k) {
    openLinkBehindGate(g.engine, kUrl);
    const std::string question = g.text("Gate/Panel/Keypad/Question");
    int a = 0, b = 0;
    ASSERT_EQ(std::sscanf(question.c_str(), "%d \u00d7 %d =", &a, &b), 2) << question;
    EXPECT_EQ(a * b, g.gate().answer());
    EXPECT_GE(a, 13);
    EXPECT_LE(a, 39);
    EXPECT_GE(b, 3);
    EXPECT_LE(b, 9);
    EXPECT_GE(a * b, 100) << "three digits to press";
    EXPECT_NE(a * b, last) << "never the same answer twice in a row";
    last = a * b;
    g.gate().Close();
  }

  // A second link while one is open keeps the first.
  openLinkBehindGate(g.engine, kUrl);
  openLinkBehindGate(g.engine, "https://example.org/other");
  g.type(g.gate().answer());
  EXPECT_EQ(g.links(), std::vector<std::string>{kUrl});
}

// A child who learnt one answer by heart, or always presses the same keys,
// passes no more than one opening in fifty.
TEST(GrownUpGate, NoFixedKeysPassMoreThanOneOpeningInFifty) {
  GateGame g;
  g.open();
  std::map<int, int> asked;
  const int openings = 20000;
  for (int k = 0; k < openings; ++k) {
    openLinkBehindGate(g.engine, kUrl);
    ++asked[g.gate().answer()];
    g.gate().Close();
  }
  const auto most = std::max_element(asked.begin(), asked.end(), [](auto& x, auto& y) { return x.second < y.second; });
  EXPECT_LE(most->second, openings / 50) << "the answer " << most->first << " comes up most";
  EXPECT_GT(asked.size(), 50u);
}

// Three wrong answers in a row keep the gate shut for half a minute, in this
// scene and the next: a calm picture in place of the keys, and the right
// answer opens nothing.
TEST(GrownUpGate, ThreeWrongAnswersInARowShutTheGateForThirtySeconds) {
  GateGame g;
  g.open();
  auto wrongTry = [&] {
    openLinkBehindGate(g.engine, kUrl);
    g.type(g.gate().answer() == 999 ? 998 : g.gate().answer() + 1);
    g.seconds(1);
    ASSERT_FALSE(g.gate().isOpen());
  };
  auto rightTry = [&] {
    openLinkBehindGate(g.engine, kUrl);
    g.type(g.gate().answer());
  };
  wrongTry();
  wrongTry();
  rightTry();
  wrongTry();
  wrongTry();
  EXPECT_FALSE(g.gate().isShut()) << "a right answer starts the count again";
  EXPECT_EQ(g.links().size(), 1u);

  wrongTry();
  const double shutAt = g.engine.clock().realTime - 1;
  EXPECT_TRUE(g.engine.log().contains("grown-up gate: three wrong answers, shut for a while"));
  ASSERT_TRUE(g.load(gateScene())) << g.lastError();
  g.frames(1);
  for (double after : {2.0, 15.0, 28.0}) {
    SCOPED_TRACE(after);
    g.seconds(after - (g.engine.clock().realTime - shutAt));
    openLinkBehindGate(g.engine, kUrl);
    EXPECT_TRUE(g.panelShown());
    EXPECT_TRUE(g.shown("Gate/Panel/Wait"));
    EXPECT_FALSE(g.shown("Gate/Panel/Keypad"));
    g.type(g.gate().answer());
    g.tap(4, 3);
    g.frames(1);
    EXPECT_FALSE(g.panelShown()) << "the close button closes a shut gate";
  }
  EXPECT_EQ(g.links().size(), 1u);

  // The wait ends while the grown-up looks at the picture: the question comes.
  openLinkBehindGate(g.engine, kUrl);
  g.seconds(1.5);
  EXPECT_FALSE(g.shown("Gate/Panel/Wait"));
  EXPECT_TRUE(g.shown("Gate/Panel/Keypad"));
  g.type(g.gate().answer());
  EXPECT_EQ(g.links().size(), 2u);
}

// A child tapping keys at random, opening the gate again two seconds after
// each close, the whole afternoon. Three random digits alone would pass one
// try in a thousand; the shut gate keeps it well below.
TEST(GrownUpGate, RandomTapsPassWellBelowOnceInAThousandOpenings) {
  GateGame g;
  g.open();
  std::mt19937 child(7);
  std::uniform_int_distribution<int> key(1, 10);
  const int openings = 60000;
  int passed = 0;
  for (int k = 0; k < openings; ++k) {
    const std::size_t before = g.links().size();
    openLinkBehindGate(g.engine, kUrl);
    for (int tap = 0; tap < 3; ++tap) g.gate().Key(key(child));
    g.frames(1, 1.0f);
    g.gate().Close();
    g.frames(1, 1.0f);
    passed += static_cast<int>(g.links().size() - before);
  }
  EXPECT_LT(passed, openings / 2000) << passed << " passes in " << openings << " openings";
  EXPECT_GT(passed, 0) << "the right digits still open the gate";
}

TEST(GrownUpGate, NothingOpensWithoutAGateOrWithoutALink) {
  GateGame g;
  // This scene has no gate object although the settings ask for one. The link then stays shut and
  // exactly one error is logged, rather than opening unguarded.
  ASSERT_TRUE(g.load(R"({"objects": [{"name": "Stage"}]})"));
  openLinkBehindGate(g.engine, kUrl);
  EXPECT_TRUE(g.links().empty());
  EXPECT_EQ(g.engine.log().errorCount(), 1u);
  EXPECT_NE(g.lastError().find("grown-up gate"), std::string::npos);

  g.open();
  openLinkBehindGate(g.engine, "");
  EXPECT_FALSE(g.panelShown()) << "a link never filled asks nothing of a grown-up";
  // The address is checked before the gate opens, so a refused scheme never brings up a sum.
  openLinkBehindGate(g.engine, "javascript:alert(1)");
  EXPECT_FALSE(g.panelShown());
  EXPECT_NE(g.lastError().find("link refused"), std::string::npos);
}

// The home menu: the store page marks the game as rated only once a grown-up
// has passed the gate; the back key closes the gate and leaves the menu alone.
TEST(GrownUpGate, OnTheHomeMenuRatedOnlyWhenPassedAndTheBackKeyClosesOnlyTheGate) {
  GateGame g;
  g.files["art/ui/sound_on.svg"] = testing_support::squareSvg();
  ASSERT_TRUE(g.engine.loadSceneText(
      gateScene(R"(, {"name": "Menu", "components": [{"type": "MainMenuButton", "ExistPanel": "Exit",
      "RateUs": "Rate", "soundBtn": "Sound", "soundOn": "ui/sound_on", "soundOff": "ui/sound_on"}]},
      {"name": "Sound", "position": [7, 4], "components": [{"type": "SpriteRenderer", "sprite": "ui/sound_on"},
         {"type": "PivraButton"}]},
      {"name": "Exit", "active": false}, {"name": "Rate", "active": false})"),
      "home.json", 1));
  g.frames(1);
  auto& menu = g.engine.require("Menu").getComponent<MainMenuButton>();

  menu.GoingToStore();
  g.pressKeyBack();
  EXPECT_FALSE(g.gate().isOpen());
  EXPECT_FALSE(menu.DialgouOpen) << "the key was the gate's";
  EXPECT_EQ(g.engine.settings().get("RateUs"), 0);
  EXPECT_EQ(g.engine.settings().get("escbtn"), 0);

  menu.GoingToStore();
  g.type(g.gate().answer());
  EXPECT_EQ(g.engine.settings().get("RateUs"), 1);
  EXPECT_EQ(g.links(), std::vector<std::string>{"https://store.example/app?id=org.example.party"});
}

}  // namespace
