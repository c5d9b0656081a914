// The decoration stage's rules on a small room: the icons and the pump's
// message, picking and blowing up balloons of both rows, the banner and the
// text, and "Next" once a choice of each kind is made.

#include "stages/decoration/decoration_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/button/pivra_button.h"
#include "input/drag/drag3.h"
#include "platform/media/audio_system.h"
#include "platform/sprites/sprite_renderer.h"
#include "shell/game_manager.h"
#include "stages/decoration/decoration_names.h"
#include "stages/kit/stage_kit.h"
#include "support/motion_track.h"
#include "support/shipped_game.h"

using namespace platform;
using namespace testing_support;
namespace names = decoration::names;

namespace {

// The order is the numbering: balloon n has colour n - 1, and the picture lists in room() must
// keep the same order.
const char* kRound[] = {"red", "blue", "yellow", "green"};
const char* kHearts[] = {"pink", "orange", "sky", "berry"};

// Builds the four balloons of a row as JSON objects without enclosing brackets; the caller
// supplies the array. They lie on their side, turned by 90 degrees, at x = -1, 1, 3 and 5, with
// the limp picture and a button that sends the action with the balloon's own number.
std::string balloons(const char* prefix, const char* tag, const char* shape, const char* const* colours,
                     const char* action, float y) {
  std::string out;
  for (int n = 1; n <= 4; ++n) {
    const std::string sn = std::to_string(n);
    out += std::string(n > 1 ? "," : "") + R"({"name": ")" + prefix + sn + R"(", "tag": ")" + tag + sn +
           R"(", "position": [)" + std::to_string(-3 + 2 * n) + ", " + std::to_string(y) +
           R"(, 0], "rotation": [0, 0, 90], "components": [{"type": "SpriteRenderer", "sprite": "decoration/)" + shape +
           "_" + colours[n - 1] + R"(_limp"}, {"type": "PivraButton", "targetObject": "Stage", "ActionUp": ")" +
           action + R"(", "itemNumber": )" + sn + "}]}";
  }
  return out;
}

// Builds four hidden, half-transparent places in two columns: odd numbers stand 1.7 to the right
// of x, and each is 0.6 higher than the one before. With x = -6, place 1 is at (-4.3, 0.6) and
// place 2 at (-6, 1.2). The low alpha matters, because tests recognise a hung balloon by its place
// reaching alpha 1.
std::string slots(const char* prefix, const char* shape, const char* const* colours, float x) {
  std::string out;
  for (int n = 1; n <= 4; ++n)
    out += std::string(n > 1 ? "," : "") + R"({"name": ")" + prefix + std::to_string(n) + R"(", "position": [)" +
           std::to_string(x + 1.7f * static_cast<float>(n % 2)) + ", " + std::to_string(0.6f * static_cast<float>(n)) +
           R"(, 2], "components": [{"type": "SpriteRenderer", "sprite": "decoration/)" + shape + "_" + colours[n - 1] +
           R"(_hung", "color": "#ffffff70", "enabled": false}]})";
  return out;
}

// The balloon lists hold picture n at element n - 1, while the banner and text lists are read at n
// itself and so carry a spare copy at element 0. The pump starts with its button off and no
// message, which lets tests see what a pick or an icon gives it.
std::string room() {
  return std::string(R"({"objects": [
    {"name": "Stage", "components": [{"type": "DecorationScene",
      "BaloonssA": ["decoration/balloon_red", "decoration/balloon_blue", "decoration/balloon_yellow", "decoration/balloon_green"],
      "BaloonssB": ["decoration/heart_pink", "decoration/heart_orange", "decoration/heart_sky", "decoration/heart_berry"],
      "Bannersssss": ["decoration/banner_flags", "decoration/banner_flags", "decoration/banner_stars"],
      "Textsssss": ["decoration/text_rainbow", "decoration/text_rainbow", "decoration/text_ribbon"],
      "Paneelsss": ["P1", "P2", "P3", "P4"]}]},
    {"name": "P1", "children": [{"name": "ScroolBallons", "children": [)") +
         balloons(names::kRoundBalloon, names::kRoundTag, "balloon", kRound, "Btn", -3.8f) + R"(]}]},
    {"name": "P2", "children": [{"name": "ScroolBallons1", "children": [)" +
         balloons(names::kHeartBalloon, names::kHeartTag, "heart", kHearts, "BtnA", -3.8f) + R"(]}]},
    {"name": "P3"}, {"name": "P4"},
    {"name": "air-calnder", "position": [-6.5, -2, 0], "components": [{"type": "SpriteRenderer", "sprite": "decoration/pump"},
      {"type": "PivraButton", "targetObject": "Stage", "enabled": false}]},
    {"name": "BS", "components": [{"type": "AudioSource", "clip": "decoration_pump"}]},
    {"name": "Banner", "components": [{"type": "SpriteRenderer", "enabled": false}]},
    {"name": "B.Day", "components": [{"type": "SpriteRenderer", "enabled": false}]},
    {"name": "Icon1", "position": [7, 3, 0]}, {"name": "Icon2", "position": [7, 1, 0]},
    {"name": "Icon3", "position": [7, -1, 0]}, {"name": "Icon4", "position": [7, -3, 0]},
    {"name": "Next", "position": [12, -1.5, 0]},
    )" + slots(names::kRoundPlace, "balloon", kRound, -6) +
         "," + slots(names::kHeartPlace, "heart", kHearts, 3) + R"(
  ], "include": ["scenes/shared/camera.json", "scenes/shared/feedback.json"]})";
}

struct Room : ShippedGame {
  Room() {
    // In the decoration stage's place of the build list, so that "next" leads on.
    EXPECT_TRUE(engine.loadSceneText(room(), "room.json", *engine.buildList().indexOf("Decoration"))) << lastError();
    frames(1);
  }
  DecorationScene& stage() { return engine.require(names::kStage).getComponent<DecorationScene>(); }
  // Sends the operation straight to the stage, so a test can also send what a locked button would
  // hold back. The number stays empty for operations that take none, such as the pump's messages.
  // One frame then runs before the caller looks at the result.
  void send(const char* op, std::optional<int> n = std::nullopt) {
    engine.sendMessage(engine.require(names::kStage), op, n);
    frames(1);
  }
  SceneObject& at(const std::string& name) { return engine.require(name); }
  SceneObject& at(const char* prefix, int n) { return engine.require(kit::numbered(prefix, n)); }
  PivraButton& pump() { return at(names::kPump).getComponent<PivraButton>(); }
  std::string picture(const std::string& name) { return at(name).getComponent<SpriteRenderer>().sprite.name(); }
  // Counts the drags instead of asking whether there is one, so that a drag added twice shows up.
  int drags(const std::string& name) { return static_cast<int>(at(name).componentsOf<Drag3>().size()); }
  // A press on the pump, as the child's finger gives it.
  void pressPump() {
    const Vec3 p = at(names::kPump).position();
    tap(p.x, p.y);
    frames(3);
  }
  std::size_t errors() const { return engine.log().errorCount(); }
};

// Each icon leaves just its own panel shown; "0100" means the second of the four. Only icons 1 and
// 2 set the pump's message, so after 2 and then 3 it is still "CylynderA", and after 3 alone it is
// still empty.
TEST(DecorationScene, EachIconOpensItsPanelAndTheBalloonIconsChooseThePumpsMessage) {
  struct Case {
    std::vector<int> icons;
    const char* open;  // which of the four panels are shown afterwards
    const char* message;
    std::size_t errors;
  };
  for (const Case& c :
       {Case{{1}, "1000", "Cylynder", 0}, Case{{2}, "0100", "CylynderA", 0}, Case{{2, 3}, "0010", "CylynderA", 0},
        Case{{1, 4}, "0001", "Cylynder", 0}, Case{{3}, "0010", "", 0},
        // An icon the room lacks is one error line and changes nothing.
        Case{{2, 5}, "0100", "CylynderA", 1}}) {
    SCOPED_TRACE(c.open);
    Room g;
    for (int icon : c.icons) g.send("Iconss", icon);
    std::string open;
    // The lookup has to reach hidden panels too, as most of them are switched off here.
    for (const char* p : {"P1", "P2", "P3", "P4"}) open += g.engine.findPath(p)->activeSelf() ? '1' : '0';
    EXPECT_EQ(open, c.open);
    EXPECT_EQ(g.pump().ActionDown, c.message);
    EXPECT_EQ(g.errors(), c.errors);
  }
}

// The pick takes effect at once: flag, number, pump on and all eight balloon buttons off. The
// balloon itself needs about a second to arrive, so its parent and place are checked only after
// the wait.
TEST(DecorationScene, APickedBalloonJumpsOntoTheNozzleLocksBothRowsAndUnlocksThePump) {
  Room g;
  g.send("Btn", 2);
  EXPECT_TRUE(g.stage().DD);
  EXPECT_EQ(GameManager::Instance().Ballon1, 2);
  EXPECT_TRUE(g.pump().isEnabled());
  // The picked one too: it leaves its row with its button off.
  for (const char* row : {names::kRoundBalloon, names::kHeartBalloon})
    for (int n = 1; n <= 4; ++n)
      EXPECT_FALSE(g.at(row + std::to_string(n)).getComponent<PivraButton>().isEnabled()) << row << n;
  g.seconds(1.1);
  SceneObject& balloon = g.at(names::kRoundBalloon, 2);
  EXPECT_EQ(balloon.parent(), &g.at(names::kPump));
  // Local to the pump: with the pump at (-6.5, -2), the nozzle is at (-4.91, -1.01) in the room.
  EXPECT_NEAR(balloon.localPosition().x, 1.59f, 1e-3);
  EXPECT_NEAR(balloon.localPosition().y, 0.99f, 1e-3);
  EXPECT_NEAR(balloon.eulerAngles().z, 0, 1e-3);
}

TEST(DecorationScene, ABalloonBlownOnItsWayToTheNozzleLandsThereAtOnceAndStays) {
  for (double into : {0.2, 0.75}) {  // waiting to hop, and in the air
    SCOPED_TRACE(into);
    Room g;
    g.send("Btn", 3);
    g.seconds(into);
    g.pressPump();
    SceneObject& balloon = g.at(names::kRoundBalloon, 3);
    EXPECT_EQ(g.drags(kit::numbered(names::kRoundBalloon, 3)), 1);
    // Recorded for longer than the whole hop takes, so a hop still running after the press would
    // pull the balloon off the nozzle within the track.
    const MotionTrack x = recordFor(g, 1.2, [&] { return balloon.localPosition().x; });
    EXPECT_NEAR(x.front().value, 1.59f, 1e-3);
    EXPECT_TRUE(staysStill(x));
    EXPECT_NEAR(balloon.localPosition().y, 0.99f, 1e-3);
    EXPECT_NEAR(balloon.eulerAngles().z, 0, 1e-3);
    EXPECT_EQ(g.errors(), 0u) << g.lastError();
  }
}

// Balloons are numbered from 1 and their pictures from 0, so balloon 4 takes element 3. All eight
// are tried, since a shift by one would show a neighbour's colour or run off the list.
TEST(DecorationScene, BalloonNOfEitherRowIsBlownIntoPictureNMinusOne) {
  struct Row {
    const char *pick, *icon_blow, *balloon;
    int icon;
    const char* const* colours;
    const char* shape;
  };
  for (const Row& r : {Row{"Btn", "Cylynder", names::kRoundBalloon, 1, kRound, "balloon"},
                       Row{"BtnA", "CylynderA", names::kHeartBalloon, 2, kHearts, "heart"}})
    for (int n = 1; n <= 4; ++n) {
      SCOPED_TRACE(std::string(r.balloon) + std::to_string(n));
      Room g;
      g.send("Iconss", r.icon);
      g.send(r.pick, n);
      g.seconds(1.1);
      g.pressPump();
      const std::string name = r.balloon + std::to_string(n);
      EXPECT_EQ(g.picture(name), std::string("decoration/") + r.shape + "_" + r.colours[n - 1]);
      EXPECT_EQ(g.drags(name), 1);
      EXPECT_FALSE(g.pump().isEnabled());
      EXPECT_GT(AudioSystem::of(g.engine).count(AudioEventKind::Play, names::kPumpSound), 0u);
    }
}

// The pump must follow the balloon that was picked, not the panel that is open. A round pick
// followed by icon 2 still has to blow the round balloon and count in A, not B.
TEST(DecorationScene, ThePumpBlowsTheBalloonOnItsNozzleAndItHangsWhicheverPanelIsOpen) {
  struct Row {
    const char *pick, *balloon, *other, *slot, *blown;
    int icon;
  };
  for (const Row& r :
       {Row{"Btn", names::kRoundBalloon, names::kHeartBalloon, names::kRoundPlace, "decoration/balloon_blue", 1},
        Row{"BtnA", names::kHeartBalloon, names::kRoundBalloon, names::kHeartPlace, "decoration/heart_orange", 2}})
    for (int panel = 1; panel <= 4; ++panel) {
      SCOPED_TRACE(std::string(r.balloon) + " with panel " + std::to_string(panel));
      Room g;
      g.send("Iconss", r.icon);
      g.send(r.pick, 2);
      // Opened between the pick and the press, when an icon could still redirect the pump's
      // message.
      g.send("Iconss", panel);
      g.seconds(1.1);
      g.pressPump();
      const std::string name = std::string(r.balloon) + "2";
      EXPECT_EQ(g.picture(name), r.blown);
      EXPECT_EQ(g.drags(name), 1);
      EXPECT_FALSE(g.pump().isEnabled());

      // Carried to its place with the panel still open: it counts for its own
      // row and wakes both rows.
      const Vec3 from = g.at(name).position();
      const Vec3 to = g.at(std::string(r.slot) + "2").position();
      // Both ends carry the same 0.9 offset, so the finger grabs the balloon beside its pivot yet
      // travels exactly the way from the balloon to its place.
      g.drag(from.x + 0.9f, from.y, to.x + 0.9f, to.y, 0.6);
      g.frames(2);
      // Hanging destroys the balloon; what stays on the wall is its place, shown in full.
      EXPECT_EQ(g.engine.find(name), nullptr);
      EXPECT_EQ(g.stage().A, r.icon == 1 ? 1 : 0);
      EXPECT_EQ(g.stage().B, r.icon == 2 ? 1 : 0);
      for (const char* row : {r.balloon, r.other})
        for (int n = 1; n <= 4; ++n) {
          // The balloon just hung no longer exists, so it has no button to check. This compares
          // pointers, which is enough because the list above holds r.balloon itself.
          if (row == r.balloon && n == 2) continue;
          SceneObject* button = nullptr;
          // With panel 3 or 4 open both rows are hidden, so the button is searched for among all
          // objects, switched off or not.
          g.engine.forEachObject([&](SceneObject& o) {
            if (o.name() == row + std::to_string(n)) button = &o;
          });
          ASSERT_NE(button, nullptr);
          EXPECT_TRUE(button->getComponent<PivraButton>().isEnabled()) << row << n;
        }
      EXPECT_EQ(g.errors(), 0u) << g.lastError();
    }
}

// The nozzle serves one balloon at a time, from the pick until it hangs. The same heart is asked
// for three times: during the red balloon's hop, after it is blown, and once it hangs. Only the
// last request may set the flag, store the number and change the pump's message.
TEST(DecorationScene, APickFromTheOtherRowWaitsUntilTheBalloonOnTheNozzleHangs) {
  Room g;
  g.send("Iconss", 1);
  g.send("Btn", 1);
  g.send("Iconss", 2);
  g.send("BtnA", 3);  // the red balloon is on its way to the nozzle
  g.seconds(1.1);
  EXPECT_FALSE(g.stage().AA);
  EXPECT_EQ(GameManager::Instance().Ballon2, 0);
  EXPECT_EQ(g.at(names::kHeartBalloon, 3).parent()->name(), names::kHeartRow);
  // Icon 2 was sent after the pick, yet the message still belongs to the red balloon on the
  // nozzle.
  EXPECT_EQ(g.pump().ActionDown, "Cylynder");

  g.pressPump();
  g.send("BtnA", 3);  // blown, not yet hung
  EXPECT_FALSE(g.stage().AA);
  EXPECT_EQ(g.at(names::kHeartBalloon, 3).parent()->name(), names::kHeartRow);

  const Vec3 from = g.at(names::kRoundBalloon, 1).position();
  const Vec3 to = g.at(names::kRoundPlace, 1).position();
  g.drag(from.x + 0.9f, from.y, to.x + 0.9f, to.y, 0.6);
  g.frames(2);
  // The same message as the two refused ones; only the nozzle being free has changed.
  g.send("BtnA", 3);
  EXPECT_TRUE(g.stage().AA);
  EXPECT_EQ(GameManager::Instance().Ballon2, 3);
  EXPECT_EQ(g.pump().ActionDown, "CylynderA");
  g.seconds(1.1);
  EXPECT_EQ(g.at(names::kHeartBalloon, 3).parent(), &g.at(names::kPump));
  EXPECT_EQ(g.errors(), 0u) << g.lastError();
}

// The message must cope with having no balloon: it plays the sound and switches the pump off, but
// adds no drag and logs no error.
TEST(DecorationScene, APumpMessageWithNoBalloonToBlowOnlyPuffsAir) {
  // Nothing picked in the row the message names, or its balloon already hangs on the wall.
  for (bool hung : {false, true}) {
    SCOPED_TRACE(hung);
    Room g;
    if (hung) {
      g.send("Btn", 1);
      g.seconds(1.1);
      g.pressPump();
      g.engine.destroy(g.at(names::kRoundBalloon, 1));  // as the drag does once it hangs
      g.frames(2);
    }
    // The hung case has already pumped once, so only the difference counts.
    const std::size_t puffs = AudioSystem::of(g.engine).count(AudioEventKind::Play, names::kPumpSound);
    // With the round balloon gone, its own message finds nothing to blow; otherwise the hearts'
    // message is used, as no heart was picked.
    g.send(hung ? "Cylynder" : "CylynderA");
    EXPECT_EQ(AudioSystem::of(g.engine).count(AudioEventKind::Play, names::kPumpSound), puffs + 1);
    EXPECT_FALSE(g.pump().isEnabled());
    // Looks through the whole scene, so a drag put on a wrong object is noticed as well.
    EXPECT_EQ(g.engine.findComponent<Drag3>(), nullptr);
    EXPECT_EQ(g.errors(), 0u) << g.lastError();
  }
}

// A second pump message must not add a second drag, which could count the same balloon again; the
// row's count has to end at 1.
TEST(DecorationScene, ABalloonBlownTwiceKeepsOneDragAndHangsOnce) {
  Room g;
  g.send("Iconss", 1);
  g.send("Btn", 1);
  g.seconds(1.1);
  g.pressPump();
  g.send("Cylynder");  // the pump's message once more, as a second press would send it
  ASSERT_EQ(g.drags(kit::numbered(names::kRoundBalloon, 1)), 1);

  const Vec3 from = g.at(names::kRoundBalloon, 1).position();
  const Vec3 to = g.at(names::kRoundPlace, 1).position();
  g.drag(from.x + 0.9f, from.y, to.x + 0.9f, to.y, 0.6);
  g.frames(2);
  EXPECT_EQ(g.engine.find(kit::numbered(names::kRoundBalloon, 1)), nullptr);
  EXPECT_EQ(g.stage().A, 1);
  EXPECT_FLOAT_EQ(g.at(names::kRoundPlace, 1).getComponent<SpriteRenderer>().color.a, 1);
}

// Four balloons fill a row. A further pick still sets the flag that "Next" waits for, so a child
// with a full wall is not held up, but no number is stored, the pump stays off and the balloon
// stays in its row with its button on.
TEST(DecorationScene, AFullRowStillCountsAsAPickButHandsOutNothing) {
  for (bool second : {false, true}) {
    SCOPED_TRACE(second);
    Room g;
    (second ? g.stage().B : g.stage().A) = 4;
    g.send(second ? "BtnA" : "Btn", 2);
    EXPECT_TRUE(second ? g.stage().AA : g.stage().DD);
    EXPECT_EQ(second ? GameManager::Instance().Ballon2 : GameManager::Instance().Ballon1, 0);
    EXPECT_FALSE(g.pump().isEnabled());
    SceneObject& balloon = g.at(second ? names::kHeartBalloon : names::kRoundBalloon, 2);
    EXPECT_EQ(balloon.parent()->name(), second ? names::kHeartRow : names::kRoundRow);
    EXPECT_TRUE(balloon.getComponent<PivraButton>().isEnabled());
  }
}

// Here the number is the element itself, without the shift by one the balloons have: banner 2 is
// the third picture in its list, the stars.
TEST(DecorationScene, TheBannerAndTheTextShowThePictureOfTheirButtonsNumber) {
  Room g;
  g.send("TopBanner", 2);
  g.send("Bdaytexts", 1);
  auto& banner = g.at(names::kBanner).getComponent<SpriteRenderer>();
  EXPECT_TRUE(banner.isEnabled());
  EXPECT_EQ(banner.sprite.name(), "decoration/banner_stars");
  EXPECT_EQ(g.picture(names::kBirthdayText), "decoration/text_rainbow");
  EXPECT_TRUE(g.stage().BB);
  EXPECT_TRUE(g.stage().CC);
}

// The error names the list and the element that was asked for. Banner 3 asks for [3] in a list of
// three, while balloon 3 asks for [2] in a list cut down to two, because balloon pictures are
// counted from 0.
TEST(DecorationScene, ANumberOutsideItsListIsOneErrorLineAndChangesNothingElse) {
  struct Case {
    const char* what;
    std::string error;  // part of the one error line
  };
  for (const Case& c :
       {Case{"banner 3", "Bannersssss[3]"}, Case{"text -1", "Textsssss[-1]"},
        Case{"balloon 3 of two pictures", "BaloonssA[2]"}, Case{"balloon 9", kit::numbered(names::kRoundBalloon, 9)}}) {
    SCOPED_TRACE(c.what);
    Room g;
    // Copied into a string so that the comparisons below compare text and not pointers.
    const std::string what = c.what;
    if (what == "banner 3") g.send("TopBanner", 3);
    if (what == "text -1") g.send("Bdaytexts", -1);
    if (what == "balloon 9") g.send("Btn", 9);
    if (what == "balloon 3 of two pictures") {
      // Cut after loading, so balloon 3 can still be picked and hop, and only the blowing fails.
      g.stage().BaloonssA.resize(2);
      g.send("Iconss", 1);
      g.send("Btn", 3);
      g.seconds(1.1);
      g.pressPump();
      // The failed blow leaves the balloon as it was: limp, and with no drag to carry it by.
      EXPECT_EQ(g.drags(kit::numbered(names::kRoundBalloon, 3)), 0);
      EXPECT_EQ(g.picture(kit::numbered(names::kRoundBalloon, 3)), "decoration/balloon_yellow_limp");
    }
    EXPECT_EQ(g.errors(), 1u);
    EXPECT_NE(g.lastError().find(c.error), std::string::npos) << g.lastError();
  }
}

// Three kinds must leave "Next" off screen at x = 12, and the fourth, whichever it is, brings it
// in. The second round shows that its arrival clears all four flags, so old choices do not count
// again.
TEST(DecorationScene, NextWaitsForEachOfTheFourKindsAndComesAgainAfterFourNewChoices) {
  struct Choice {
    const char* op;
    int number;
  };
  const Choice kinds[] = {{"Btn", 1}, {"BtnA", 1}, {"TopBanner", 1}, {"Bdaytexts", 2}};
  // Each kind in turn is the one left out, then made last.
  for (int missing = 0; missing < 4; ++missing) {
    SCOPED_TRACE(kinds[missing].op);
    Room g;
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      // The first round has moved it to kNextX, so it goes back out before the second.
      g.at(names::kNext).setPosition({12, -1.5f, 0});
      for (int k = 0; k < 4; ++k) {
        if (k == missing) continue;
        // A row full already: its pick counts and leaves the nozzle free for the next.
        g.stage().A = g.stage().B = 4;
        g.send(kinds[k].op, kinds[k].number);
      }
      // Longer than the slide checked below, so a "Next" that came too early would already have
      // left x = 12.
      g.seconds(1.2);
      EXPECT_FLOAT_EQ(g.at(names::kNext).position().x, 12) << "without " << kinds[missing].op;
      // Both rows are still marked full from the loop, so a balloon pick made last also counts
      // without occupying the nozzle.
      g.send(kinds[missing].op, kinds[missing].number);
      g.seconds(1.05);
      EXPECT_FLOAT_EQ(g.at(names::kNext).position().x, DecorationScene::kNextX);
      EXPECT_FALSE(g.stage().AA || g.stage().BB || g.stage().CC || g.stage().DD);
    }
    g.send("next");
    // The room was loaded at the decoration stage's index, so the scene after it is that index
    // plus one.
    EXPECT_EQ(g.engine.sceneIndex(), *g.engine.buildList().indexOf("Decoration") + 1);
  }
}

}  // namespace
