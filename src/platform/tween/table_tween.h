#pragma once
// The argument-table tween library: a tween described by a table of text
// keys, launched on an object with one call.
//
//   table_tween::rotateBy(wheel, table_tween::Args::of("z", 1.0f, "ease", Ease::Linear,
//                                                     "speed", 700.0f, "loopType", table_tween::Loop::loop));
//
// Keys:
//   x, y, z    float   end values (or, for the from forms, start values); the
//                      axes not given keep their start values
//   position   Vec3    move-to / move-from: a world point, all three axes
//   path       Vec3s   move-to: a smooth curve through these world points
//   pathName   text    move-to: the nodes of the named path (TweenPath)
//   time       float   seconds of one pass (1 when not given)
//   speed      float   units (degrees for rotations) per second; overrides time
//   delay      float   seconds before the tween starts
//   ease       Ease    OutQuad when not given
//   loopType   Loop    none when not given
//   id         text    a label; it takes no part in the comparison below
//
// Moves and rotations are in world space; scales are local. rotate-by values
// are full turns (1 = 360 degrees) added to the start angles; rotate-to
// turns each angle the shorter way.
//
// Replacement: launching a tween on an object on which a tween of the same
// kind (move, rotate, scale) and direction (to and from count as "to", by as
// "by") is running ends the running one, unless both were launched by the
// same operation with tables equal in every entry but the id: then the new
// one is dropped and the running one goes on. The check is made when the
// new tween starts, after its delay.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/tween/ease.h"

namespace platform {

class Engine;
class SceneObject;

namespace table_tween {

enum class Loop {
  none = 0,      // one pass, then the tween ends
  loop = 1,      // after each pass, again from the start values, forever
  pingPong = 2,  // each pass the other way from the one before, forever
  toAndFro = 3,  // one pass, then the tween stays at its end values
};
const EnumNames& enumNames(Loop);

using Value = std::variant<float, Vec3, std::vector<Vec3>, Ease, Loop, std::string>;

// An unordered table from text keys to values; setting a key again replaces its value.
class Args {
 public:
  Args() = default;

  // Built from alternating keys and values: of("x", 1.0f, "time", 2.0f).
  template <class... Rest>
  static Args of(Rest&&... keysAndValues) {
    static_assert(sizeof...(Rest) % 2 == 0, "keys and values come in pairs");
    Args a;
    a.setPairs(std::forward<Rest>(keysAndValues)...);
    return a;
  }

  Args& set(std::string key, Value value);
  Args& set(std::string key, double number) { return set(std::move(key), Value(static_cast<float>(number))); }
  Args& set(std::string key, int number) { return set(std::move(key), Value(static_cast<float>(number))); }
  Args& set(std::string key, const char* text) { return set(std::move(key), Value(std::string(text))); }

  bool has(std::string_view key) const { return find(key) != nullptr; }
  const Value* find(std::string_view key) const;
  // The entry as that type, or the fallback when missing or of another type.
  float number(std::string_view key, float fallback) const;
  const std::vector<std::pair<std::string, Value>>& entries() const { return entries_; }

  // Equal in every entry but "id", whatever the order.
  bool sameIgnoringId(const Args& other) const;

 private:
  void setPairs() {}
  template <class K, class V, class... Rest>
  void setPairs(K&& key, V&& value, Rest&&... rest) {
    set(std::string(std::forward<K>(key)), std::forward<V>(value));
    setPairs(std::forward<Rest>(rest)...);
  }

  std::vector<std::pair<std::string, Value>> entries_;
};

// Each returns at once; the tween runs on its own and belongs to the object.
void moveTo(SceneObject& target, const Args& args);
void moveFrom(SceneObject& target, const Args& args);
void rotateTo(SceneObject& target, const Args& args);
void rotateFrom(SceneObject& target, const Args& args);
void rotateBy(SceneObject& target, const Args& args);
void scaleTo(SceneObject& target, const Args& args);
void scaleFrom(SceneObject& target, const Args& args);

// Tweens of this library running (or waiting out their delay) on the object.
int running(const SceneObject& target);
// Ends every tween of this library on the object.
void stop(SceneObject& target);

// The nodes of the path with this name (matched without regard to case), or
// nullptr when no TweenPath in the scene bears it.
const std::vector<Vec3>* findPath(const Engine& engine, std::string_view name);

}  // namespace table_tween

// A named path for move-to: scene objects carry it, the nodes are world points in order.
class TweenPath : public Component {
 public:
  std::string pathName;
  std::vector<Vec3> nodes;
};

}  // namespace platform
