// zentiko's motions: each fills an argument table and launches the matching
// tween of the argument-table library on its target.

#include "feedback/zentiko.h"
#include "platform/engine.h"
#include "platform/tween/table_tween.h"

namespace zentiko_namespace {

using platform::Ease;
using platform::SceneObject;
using platform::table_tween::Args;
using platform::table_tween::Loop;
namespace lib = platform::table_tween;

namespace {
// Looks the object up in the current engine at every call and keeps nothing between calls. Each
// by-name overload resolves its names here and passes on to the overload taking objects, so an
// argument table is written once and a change to it reaches both forms.
SceneObject& named(const std::string& name) { return platform::Engine::current().require(name); }
}  // namespace

void zentiko::move(SceneObject& str, float val_1, float val_2, float t) {
  // The table names x and y but no z. Here as in the other motions, t goes in as it comes, with no
  // check for zero or negative values.
  lib::moveTo(str, Args::of("x", val_1, "y", val_2, "ease", Ease::Linear, "time", t));
}
void zentiko::move(const std::string& str, float val_1, float val_2, float t) { move(named(str), val_1, val_2, t); }

void zentiko::move_x(SceneObject& str, float val, float t) {
  // Only x is named, so a y value is never sent; move_y does the reverse. Calling move instead
  // would mean supplying both.
  lib::moveTo(str, Args::of("x", val, "ease", Ease::Linear, "time", t));
}
void zentiko::move_x(const std::string& str, float val, float t) { move_x(named(str), val, t); }

void zentiko::move_y(SceneObject& str, float val, float t) {
  lib::moveTo(str, Args::of("y", val, "ease", Ease::Linear, "time", t));
}
void zentiko::move_y(const std::string& str, float val, float t) { move_y(named(str), val, t); }

void zentiko::rotate(SceneObject& str, float val, float t) {
  // The z value is the angle to end at, and the turn runs once: no loop type is given, unlike in
  // the shake group below.
  lib::rotateTo(str, Args::of("z", val, "ease", Ease::Linear, "time", t));
}
void zentiko::rotate(const std::string& str, float val, float t) { rotate(named(str), val, t); }

void zentiko::rotate_by(SceneObject& str, float val) {
  // Paced by a fixed speed instead of a time, which is why this motion takes no duration. It is
  // launched as a loop, and since the method returns nothing, the caller gets no handle to it.
  lib::rotateBy(str, Args::of("z", val, "ease", Ease::Linear, "speed", 700.0f, "loopType", Loop::loop));
}
void zentiko::rotate_by(const std::string& str, float val) { rotate_by(named(str), val); }

void zentiko::scale(SceneObject& str, float val_1, float val_2, float t) {
  lib::scaleTo(str, Args::of("x", val_1, "y", val_2, "ease", Ease::Linear, "time", t));
}
void zentiko::scale(const std::string& str, float val_1, float val_2, float t) { scale(named(str), val_1, val_2, t); }

void zentiko::scale_x(SceneObject& str, float val, float t) {
  lib::scaleTo(str, Args::of("x", val, "ease", Ease::Linear, "time", t));
}
void zentiko::scale_x(const std::string& str, float val, float t) { scale_x(named(str), val, t); }

void zentiko::scale_y(SceneObject& str, float val, float t) {
  lib::scaleTo(str, Args::of("y", val, "ease", Ease::Linear, "time", t));
}
void zentiko::scale_y(const std::string& str, float val, float t) { scale_y(named(str), val, t); }

void zentiko::shake(SceneObject& str, float val_1, float val_2, float t) {
  // The shake group turns the object and leaves its position out of the table: these are looped
  // rotateTo tweens, with the values as angles about the named axes and t as the time of one pass.
  lib::rotateTo(str, Args::of("x", val_1, "y", val_2, "ease", Ease::Linear, "time", t, "loopType", Loop::loop));
}
void zentiko::shake(const std::string& str, float val_1, float val_2, float t) { shake(named(str), val_1, val_2, t); }

void zentiko::shake_x(SceneObject& str, float val, float t) {
  lib::rotateTo(str, Args::of("x", val, "ease", Ease::Linear, "time", t, "loopType", Loop::loop));
}
void zentiko::shake_x(const std::string& str, float val, float t) { shake_x(named(str), val, t); }

void zentiko::shake_y(SceneObject& str, float val, float t) {
  lib::rotateTo(str, Args::of("y", val, "ease", Ease::Linear, "time", t, "loopType", Loop::loop));
}
void zentiko::shake_y(const std::string& str, float val, float t) { shake_y(named(str), val, t); }

void zentiko::shake_z(SceneObject& str, float val, float t) {
  lib::rotateTo(str, Args::of("z", val, "ease", Ease::Linear, "time", t, "loopType", Loop::loop));
}
void zentiko::shake_z(const std::string& str, float val, float t) { shake_z(named(str), val, t); }

void zentiko::pop_up(SceneObject& str) {
  // The target is smaller than full size. An object at scale 1 shrinks to 0.8 in half a second,
  // grows back in the next half, and repeats.
  lib::scaleTo(str, Args::of("x", 0.8f, "y", 0.8f, "ease", Ease::Linear, "time", 0.5f, "loopType", Loop::pingPong));
}
void zentiko::pop_up(const std::string& str) { pop_up(named(str)); }

void zentiko::pop_Stop(SceneObject& str) {
  // Launches a short scale tween instead of cancelling anything. The end size is a fixed 1, not
  // the size the object had before pop_up, so this suits objects whose rest scale is 1.
  lib::scaleTo(str, Args::of("x", 1.0f, "y", 1.0f, "ease", Ease::Linear, "time", 0.1f));
}
void zentiko::pop_Stop(const std::string& str) { pop_Stop(named(str)); }

// The library resolves the name to the path's nodes, and reports a name no path bears.
void zentiko::move_path(SceneObject& obj, const std::string& path_name, float t) {
  lib::moveTo(obj, Args::of("pathName", path_name, "ease", Ease::Linear, "time", t));
}
void zentiko::move_path(const std::string& obj, const std::string& path_name, float t) {
  move_path(named(obj), path_name, t);
}

void zentiko::move_to(SceneObject& ob, SceneObject& ob2, float t) {
  // The target's position is read once, at the call. If ob2 moves afterwards, ob still heads for
  // the old spot.
  lib::moveTo(ob, Args::of("position", ob2.position(), "ease", Ease::Linear, "time", t));
}
// Both names are looked up before the motion starts, in an order C++ leaves open.
void zentiko::move_to(const std::string& ob, const std::string& ob2, float t) { move_to(named(ob), named(ob2), t); }

// The wait is counted from the launch of the first tween, not from its end. With a one-second
// tween and a two-second wait, the object reaches 1, rests there for about a second, then moves on
// to 4. The reference is followed again after the wait, so the object must still exist then.
platform::Sequence zentiko::call_out_fun(platform::ObjectRef obj) {
  lib::moveTo(*obj, Args::of("y", 1.0f, "ease", Ease::Spring, "time", 1.0f));
  co_await platform::wait(2.0);
  lib::moveTo(*obj, Args::of("y", 4.0f, "ease", Ease::Spring, "time", 1.0f));
}

}  // namespace zentiko_namespace
