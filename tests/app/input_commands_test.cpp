#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner/headless_runner.h"
#include "platform/engine.h"
#include "platform/physics/camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/input.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

const std::string kFixtures = std::string(TEST_FIXTURES) + "/physics";

// Writes the pointer and trigger calls of its object to the log: "Tool down", "Area enter Tool".
class Reporter : public Component {
 public:
  void say(const std::string& what) { engine().log().info(object().name() + " " + what); }
  void pointerDown() override { say("down"); }
  void pointerDrag() override { say("drag"); }
  void pointerUp() override { say("up"); }
  void triggerEnter(Collider& other) override { say("enter " + other.object().name()); }
  void triggerStay(Collider& other) override { say("stay " + other.object().name()); }
};

// Follows the pointer at the grab offset while pressed, as the game's drags do.
class FollowPointer : public Component {
 public:
  Vec3 offset;
  // The offset keeps the object from jumping to the pointer when it is grabbed. Standing at x 1
  // and pressed at 1.2 it stores -0.2, so a pointer dragged to 2.7 puts it at 2.5.
  void pointerDown() override { offset = object().position() - Camera::pointerWorld(engine()); }
  void pointerDrag() override { object().setPosition(Camera::pointerWorld(engine()) + offset); }
};

class BackKeyLog : public Component {
 public:
  void update() override {
    if (Input::find(engine())->backKeyReleased()) engine().log().info("back key");
  }
};

struct Played {
  int status = 0;
  std::string out, err;
  std::vector<std::string> lines;  // the log's texts, without their times
  Vec3 toolAt;
  // The index of the first line that equals the whole text. A text that was never logged gives
  // lines.size(), which compares as later than every real line, so a check that something came
  // later needs a bound or a count beside it.
  std::size_t first(const std::string& text) const {
    return std::size_t(std::find(lines.begin(), lines.end(), text) - lines.begin());
  }
  std::size_t count(const std::string& text) const { return std::size_t(std::count(lines.begin(), lines.end(), text)); }
};

Played play(const std::string& scriptPath) {
  const fs::path data = fs::temp_directory_path() / "party-input-commands";
  app::Options options =
      app::parseOptions({"--headless", "--assets", kFixtures, "--data-dir", data.string(), "--script", scriptPath});
  std::ostringstream out, err;
  app::Runner runner(options, out, err);
  app::RunnerHooks hooks;
  hooks.setUp = [](Engine& engine, const app::Options&) {
    engine.registry().add<Reporter>("Reporter");
    engine.registry().add<FollowPointer>("FollowPointer");
    engine.registry().add<BackKeyLog>("BackKeyLog");
  };
  Played r;
  if (runner.prepare(hooks))
    r.status = runner.run(hooks);
  else
    r.status = runner.status();
  r.out = out.str();
  r.err = err.str();
  if (r.status != 2) {
    for (const auto& line : runner.engine().log().lines()) r.lines.push_back(line.text);
    if (SceneObject* tool = runner.engine().findPath("Tool")) r.toolAt = tool->position();
  }
  fs::remove_all(data);
  return r;
}

TEST(InputCommands, TheFixtureScriptDragsTheRightObjectIntoTheTriggerArea) {
  Played r = play(kFixtures + "/pointer_triggers.script");
  ASSERT_EQ(r.status, 0) << r.out << r.err;

  // Press, drags, release, in that order, on the tool alone.
  const std::size_t down = r.first("Tool down"), up = r.first("Tool up");
  ASSERT_LT(up, r.lines.size());
  EXPECT_EQ(r.count("Tool down"), 4u);  // the drag, the finger, the hold, the press
  EXPECT_EQ(r.count("Tool up"), 4u);
  EXPECT_LT(down, r.first("Tool drag"));
  EXPECT_GE(r.count("Tool drag"), 25u);   // every frame of half a second
  EXPECT_EQ(r.count("Behind down"), 1u);  // only the tap beside the tool

  // Dropped where the last move left it, still inside the area: entered once, by both sides, then staying.
  EXPECT_NEAR(r.toolAt.x, 2.5, 1e-3);
  EXPECT_NEAR(r.toolAt.y, 0.5, 1e-3);
  const std::size_t enter = r.first("Area enter Tool"), otherSide = r.first("Tool enter Area");
  EXPECT_EQ(std::max(enter, otherSide) - std::min(enter, otherSide), 1u) << "both told in the same step";
  EXPECT_EQ(r.count("Area enter Tool"), 1u);
  EXPECT_EQ(r.count("Tool enter Area"), 1u);
  EXPECT_LT(std::max(enter, otherSide), r.first("Area stay Tool"));
  EXPECT_LT(enter, up);
  EXPECT_EQ(r.count("Area stay Tool"), r.count("Tool stay Area"));
}

// A scene's script ends where a finger may still be down: the next script
// it hands over to goes on in the same frame, with the same pointer.
TEST(InputCommands, AScriptPlayedInPartsFeedsTheSameInputFrameForFrame) {
  const fs::path dir = fs::temp_directory_path() / "party-input-commands-parts";
  fs::create_directories(dir);
  std::ifstream in(kFixtures + "/pointer_triggers.script");
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Cut between the press and its move, and between a touch going down and up.
  const std::size_t held = whole.find("move 2.5 0.5"), touching = whole.find("touch 3 up");
  ASSERT_NE(held, std::string::npos);
  ASSERT_NE(touching, std::string::npos);
  std::ofstream(dir / "first.script") << whole.substr(0, touching);
  std::ofstream(dir / "second.script") << whole.substr(touching, held - touching);
  std::ofstream(dir / "third.script") << whole.substr(held);
  std::ofstream(dir / "parts.script") << "play first.script\nplay second.script\nplay third.script\n";

  const Played direct = play(kFixtures + "/pointer_triggers.script");
  const Played parts = play((dir / "parts.script").string());
  ASSERT_EQ(direct.status, 0) << direct.out << direct.err;
  EXPECT_EQ(parts.status, 0) << parts.out << parts.err;
  EXPECT_EQ(parts.out, direct.out) << "every log line at the same time";
  EXPECT_NEAR(parts.toolAt.x, 2.5, 1e-3);
  EXPECT_NEAR(parts.toolAt.y, 0.5, 1e-3);
  fs::remove_all(dir);
}

TEST(InputCommands, ABadLineEndsTheRunWithStatusTwo) {
  const fs::path dir = fs::temp_directory_path() / "party-input-commands-bad";
  fs::create_directories(dir);
  const char* lines[] = {
      "press 1",        "move a 2",      "release now",      "tap 1 2 3",        "drag 0 0 1 1 -1",
      "drag 0 0 1 1",   "hold 1 1 -0.5", "touch x down 0 0", "touch 1.5 up 0 0", "touch 1 sideways 0 0",
      "touch 1 down 0", "key home",
  };
  for (const char* line : lines) {
    const fs::path script = dir / "bad.script";
    { std::ofstream(script) << "wait 0.1\n" << line << "\n"; }
    Played r = play(script.string());
    EXPECT_EQ(r.status, 2) << line;
    EXPECT_NE(r.err.find("bad.script:2: expected: "), std::string::npos) << line << ": " << r.err;
  }
  fs::remove_all(dir);
}

}  // namespace
