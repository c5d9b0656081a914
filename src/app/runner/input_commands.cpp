/*
 * Gives scripts the commands that act as a finger or the back key. Each command pairs a check,
 * which judges the words of a line, with a start function that makes an action; the number parsing
 * in the start functions relies on the check having passed. Single events go through feeding(),
 * while tap, drag and hold are small state machines that spread their events over frames. All of
 * them get the input system and camera through reach(), which fails the run when one is lacking.
 */
#include "app/runner/input_commands.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/physics/camera.h"
#include "platform/physics/input.h"

namespace app {

namespace {

using platform::Vec2;
using platform::Vec3;

// Script positions are world x and y; the pointer is fed in screen pixels
// through the main camera, as a finger on the screen would be.
struct Target {
  platform::Input* input = nullptr;
  platform::Camera* camera = nullptr;
};

// The input system and the main camera; a command that cannot reach them fails the run.
Target reach(ScriptContext& ctx, const ScriptLine& line, bool needsCamera = true) {
  Target t{platform::Input::find(ctx.engine), platform::Camera::main(ctx.engine)};
  if (!t.input || (needsCamera && !t.camera)) {
    ctx.engine.log().error(line.text + ": " + (t.input ? "the scene has no camera" : "no input system"));
    ctx.failed = true;
    // Clearing the input even when only the camera is missing lets callers test this one pointer.
    // The camera itself may still be null when needsCamera is false.
    t.input = nullptr;
  }
  return t;
}

// Needs a target reached with needsCamera true, since the camera is used without a test. The point
// is taken on the plane z = 0.
Vec2 toScreen(const Target& t, double x, double y) { return t.camera->worldToScreen(Vec3(float(x), float(y), 0)); }

double number(const ScriptLine& line, std::size_t word) {
  double v = 0;
  // The result of the parse is not looked at, because the command's check has already read the
  // same word as a number.
  parseNumber(line.words[word], v);
  return v;
}

// A check for `count` words after the command, all numbers; the last may have to be non-negative.
std::function<std::string(const ScriptLine&)> numbers(std::size_t count, const char* shape,
                                                      bool lastIsDuration = false) {
  // words[0] is the command itself, so a drag with its five numbers must have six words. The
  // capture copies the shape pointer, not its text, so callers have to pass a string that lives
  // on, such as a literal.
  return [=](const ScriptLine& l) {
    const std::string bad = std::string("expected: ") + shape;
    if (l.words.size() != count + 1) return bad;
    for (std::size_t i = 1; i <= count; ++i) {
      double v;
      if (!parseNumber(l.words[i], v) || !std::isfinite(v)) return bad;
      if (lastIsDuration && i == count && !isScriptDuration(v)) return bad;
    }
    return std::string();
  };
}

// press X Y, one frame, release; done once the release frame has run.
class TapAction : public ScriptAction {
 public:
  TapAction(ScriptLine line, double x, double y) : line_(std::move(line)), x_(x), y_(y) {}
  bool beforeFrame(ScriptContext& ctx) override {
    Target t = reach(ctx, line_);
    // True ends this action; ctx.failed, set by reach(), is what then stops the run.
    if (!t.input) return true;
    // The first call presses, the second releases, the third reports the end. The target is
    // reached afresh each time, so a camera that moved between the frames is followed.
    switch (step_++) {
      case 0: t.input->pointerDown(toScreen(t, x_, y_)); return false;
      case 1: t.input->pointerUp(toScreen(t, x_, y_)); return false;
      default: return true;  // the release has been played: the next line sees it
    }
  }

 private:
  ScriptLine line_;
  double x_, y_;
  int step_ = 0;
};

// press at the start, hold still or move in a straight line for some seconds,
// one frame at the end point, release; done once the release frame has run.
class StrokeAction : public ScriptAction {
 public:
  StrokeAction(ScriptLine line, Vec2 from, Vec2 to, double seconds)
      : line_(std::move(line)), from_(from), to_(to), seconds_(seconds) {}
  // Called once a frame. A drag from (0, 0) to (4, 0) over 2 s presses at the start, stands at (2,
  // 0) after 1 s and at (4, 0) after 2 s, then releases on the next call. Progress comes from the
  // game clock and not from a count of frames, so the frame rate changes the number of moves but
  // not the path.
  bool beforeFrame(ScriptContext& ctx) override {
    Target t = reach(ctx, line_);
    if (!t.input) return true;
    const double now = ctx.engine.clock().time;
    switch (stage_) {
      case Stage::Press:
        t.input->pointerDown(toScreen(t, from_.x, from_.y));
        start_ = now;
        stage_ = Stage::Moving;
        return false;
      case Stage::Moving: {
        // A duration of 0 goes straight to the end and avoids dividing by zero. The 1e-6 makes up
        // for rounding in the clock, which could otherwise cost one more frame when the elapsed
        // time falls just short.
        const double f = seconds_ <= 0 ? 1.0 : std::min(1.0, (now - start_ + 1e-6) / seconds_);
        const Vec2 at = from_ + (to_ - from_) * float(f);
        // A hold sends no moves at all. With no end point to reach it also skips the Release stage
        // and lifts in the turn its time is up.
        if (from_ == to_) {
          if (f < 1) return false;
          t.input->pointerUp(toScreen(t, to_.x, to_.y));
          stage_ = Stage::Done;
          return false;
        }
        // The end point gets a frame of its own before the release.
        t.input->pointerMove(toScreen(t, at.x, at.y));
        if (f >= 1) stage_ = Stage::Release;
        return false;
      }
      case Stage::Release:
        t.input->pointerUp(toScreen(t, to_.x, to_.y));
        stage_ = Stage::Done;
        return false;
      case Stage::Done: return true;
    }
    return true;
  }

 private:
  enum class Stage { Press, Moving, Release, Done };
  ScriptLine line_;
  Vec2 from_, to_;
  double seconds_;
  double start_ = 0;
  Stage stage_ = Stage::Press;
};

// An instant command that feeds the input system.
ScriptCommand feeding(std::function<std::string(const ScriptLine&)> check,
                      std::function<void(const Target&, const ScriptLine&)> feed, bool needsCamera = true) {
  return {std::move(check), [feed, needsCamera](const ScriptLine& l, ScriptContext&) {
            // The line and the feed function are copied into the action, so it does not depend on
            // references that were only passed to this call.
            return instant([feed, needsCamera, l](ScriptContext& ctx) {
              Target t = reach(ctx, l, needsCamera);
              if (t.input) feed(t, l);
            });
          }};
}

std::string checkTouch(const ScriptLine& l) {
  const std::string bad = "expected: touch ID down|move|up X Y";
  double id, v;
  // The id must be whole and from 0 to 1000000, so the later cast to int is exact. 1.5 differs
  // from its floor and is refused, and so is a NaN, which equals nothing.
  if (l.words.size() != 5 || !parseNumber(l.words[1], id) || id < 0 || id != std::floor(id) || id > 1e6) return bad;
  const std::string& phase = l.words[2];
  if (phase != "down" && phase != "move" && phase != "up") return bad;
  if (!parseNumber(l.words[3], v) || !std::isfinite(v) || !parseNumber(l.words[4], v) || !std::isfinite(v)) return bad;
  return {};
}

}  // namespace

void addInputCommands(ScriptCommands& commands) {
  commands.add("press", feeding(numbers(2, "press X Y"), [](const Target& t, const ScriptLine& l) {
                 t.input->pointerDown(toScreen(t, number(l, 1), number(l, 2)));
               }));
  commands.add("move", feeding(numbers(2, "move X Y"), [](const Target& t, const ScriptLine& l) {
                 t.input->pointerMove(toScreen(t, number(l, 1), number(l, 2)));
               }));
  // The pointer is lifted where it last was, so no position has to be converted and a scene
  // without a camera will do.
  commands.add("release",
               feeding(
                   numbers(0, "release"),
                   [](const Target& t, const ScriptLine&) { t.input->pointerUp(t.input->latestPointer()); }, false));
  commands.add("tap", {numbers(2, "tap X Y"), [](const ScriptLine& l, ScriptContext&) {
                         return std::unique_ptr<ScriptAction>(new TapAction(l, number(l, 1), number(l, 2)));
                       }});
  // The words are X1 Y1 X2 Y2 SECONDS. If both points are the same, the stroke acts as a hold.
  commands.add("drag", {numbers(5, "drag X1 Y1 X2 Y2 SECONDS", true), [](const ScriptLine& l, ScriptContext&) {
                          const Vec2 from(float(number(l, 1)), float(number(l, 2)));
                          const Vec2 to(float(number(l, 3)), float(number(l, 4)));
                          return std::unique_ptr<ScriptAction>(new StrokeAction(l, from, to, number(l, 5)));
                        }});
  // Equal start and end points are what make StrokeAction hold still.
  commands.add("hold", {numbers(3, "hold X Y SECONDS", true), [](const ScriptLine& l, ScriptContext&) {
                          const Vec2 at(float(number(l, 1)), float(number(l, 2)));
                          return std::unique_ptr<ScriptAction>(new StrokeAction(l, at, at, number(l, 3)));
                        }});
  // The last branch can only be "up", as checkTouch() lets no other phase through.
  commands.add("touch", feeding(checkTouch, [](const Target& t, const ScriptLine& l) {
                 const int id = int(number(l, 1));
                 const Vec2 px = toScreen(t, number(l, 3), number(l, 4));
                 if (l.words[2] == "down")
                   t.input->touchDown(id, px);
                 else if (l.words[2] == "move")
                   t.input->touchMove(id, px);
                 else
                   t.input->touchUp(id, px);
               }));
  commands.add("key", feeding(
                          [](const ScriptLine& l) {
                            return l.words.size() == 2 && l.words[1] == "back" ? std::string()
                                                                               : std::string("expected: key back");
                          },
                          [](const Target& t, const ScriptLine&) { t.input->backKey(); }, false));
}

}  // namespace app
