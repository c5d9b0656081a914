/*
 * Runs tweens described by a table of text keys, from launch to last frame. The free functions
 * find the engine's TableTweenSystem and hand it the target, an operation and the table, which
 * launch() reads into a slot. Each frame advance() adds time to the live slots; when a delay is
 * over it settles conflicts in replaceRunning() and fixes start, change and duration in begin(),
 * then writes the eased value with apply(). Ended slots return to free_ through release() for
 * reuse. A slot holds a bare pointer to its target, so objectRemoved() has to release the slots of
 * an object that goes.
 */
#include "platform/tween/table_tween.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/tween/table_tween_system.h"

namespace platform {

namespace table_tween {

const EnumNames& enumNames(Loop) {
  static const EnumNames names{{"none", 0}, {"loop", 1}, {"pingPong", 2}, {"toAndFro", 3}};
  return names;
}

// Keys stay unique because a known key is overwritten in place; sameIgnoringId() depends on that.
Args& Args::set(std::string key, Value value) {
  for (auto& [k, v] : entries_)
    if (k == key) {
      v = std::move(value);
      return *this;
    }
  entries_.emplace_back(std::move(key), std::move(value));
  return *this;
}

const Value* Args::find(std::string_view key) const {
  for (const auto& [k, v] : entries_)
    if (k == key) return &v;
  return nullptr;
}

float Args::number(std::string_view key, float fallback) const {
  const Value* v = find(key);
  // No conversion here: a "time" stored as text yields the fallback, while set() has already
  // turned an int or double into a float.
  const float* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : fallback;
}

bool Args::sameIgnoringId(const Args& other) const {
  auto counted = [](const Args& a) {
    return std::count_if(a.entries_.begin(), a.entries_.end(), [](const auto& e) { return e.first != "id"; });
  };
  // As keys are unique on both sides, equal counts and each key of this table found in the other
  // mean the same set of keys, so one pass is enough.
  if (counted(*this) != counted(other)) return false;
  for (const auto& [k, v] : entries_) {
    if (k == "id") continue;
    const Value* o = other.find(k);
    if (!o || !(*o == v)) return false;
  }
  return true;
}

namespace {

TableTweenSystem& systemOf(const SceneObject& target) {
  if (auto* s = target.engine().system<TableTweenSystem>()) return *s;
  throw LookupError("the argument-table tween library is not installed in this engine");
}

bool sameWithoutCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

void moveTo(SceneObject& target, const Args& args) {
  systemOf(target).launch(target, TableTweenSystem::Operation::MoveTo, args);
}
void moveFrom(SceneObject& target, const Args& args) {
  systemOf(target).launch(target, TableTweenSystem::Operation::MoveFrom, args);
}
void rotateTo(SceneObject& target, const Args& args) {
  systemOf(target).launch(target, TableTweenSystem::Operation::RotateTo, args);
}
void rotateFrom(SceneObject& target, const Args& args) {
  systemOf(target).launch(target, TableTweenSystem::Operation::RotateFrom, args);
}
void rotateBy(SceneObject& target, const Args& args) {
  systemOf(target).launch(target, TableTweenSystem::Operation::RotateBy, args);
}
void scaleTo(SceneObject& target, const Args& args) {
  systemOf(target).launch(target, TableTweenSystem::Operation::ScaleTo, args);
}
void scaleFrom(SceneObject& target, const Args& args) {
  systemOf(target).launch(target, TableTweenSystem::Operation::ScaleFrom, args);
}

int running(const SceneObject& target) { return systemOf(target).running(target); }
void stop(SceneObject& target) { systemOf(target).stop(target); }

const std::vector<Vec3>* findPath(const Engine& engine, std::string_view name) {
  const std::vector<Vec3>* found = nullptr;
  engine.forEachObject([&](SceneObject& o) {
    if (found) return;
    for (TweenPath* p : o.componentsOf<TweenPath>())
      if (sameWithoutCase(p->pathName, name)) {
        // Points into the component, so launch() copies the nodes instead of keeping the pointer.
        found = &p->nodes;
        return;
      }
  });
  return found;
}

}  // namespace table_tween

// ---------------------------------------------------------------- the system

namespace {

using table_tween::Loop;
using Operation = TableTweenSystem::Operation;

// Lets a sum of frame times that rounding left just short still count: 0.9999995 of a pass is a
// finished one.
constexpr double kTimeTolerance = 1e-6;
// Shared by the table built in begin() and the index arithmetic in apply(); three path points make
// two segments and 2 * 16 + 1 = 33 running lengths.
constexpr int kSamplesPerSegment = 16;

constexpr bool hasAxis(std::uint8_t axes, int axis) { return (axes >> axis) & 1; }

// Takes value on the axes given and current on the rest; begin() passes zero as current, so an
// axis not given gets no change.
Vec3 masked(Vec3 value, Vec3 current, std::uint8_t axes) {
  return {hasAxis(axes, 0) ? value.x : current.x, hasAxis(axes, 1) ? value.y : current.y,
          hasAxis(axes, 2) ? value.z : current.z};
}

Vec3 shortestTurn(Vec3 from, Vec3 to) {
  return {deltaDegrees(from.x, to.x), deltaDegrees(from.y, to.y), deltaDegrees(from.z, to.z)};
}

enum class Family { Move, Rotate, Scale };
Family familyOf(Operation op) {
  switch (op) {
    case Operation::MoveTo:
    case Operation::MoveFrom: return Family::Move;
    case Operation::RotateTo:
    case Operation::RotateFrom:
    case Operation::RotateBy: return Family::Rotate;
    default: return Family::Scale;
  }
}
bool isBy(Operation op) { return op == Operation::RotateBy; }

// A uniform cubic through p1 and p2, shaped by their neighbours.
Vec3 catmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float u) {
  float u2 = u * u, u3 = u2 * u;
  return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
         0.5f;
}

// The point at parameter u in [0, 1] of segment k (from point k to k + 1).
Vec3 curvePoint(const std::vector<Vec3>& p, std::size_t k, float u) {
  // Needs k + 1 < n. At either end the missing neighbour is mirrored through the end point, so a
  // path of two points gives a straight line.
  std::size_t n = p.size();
  Vec3 p1 = p[k], p2 = p[k + 1];
  Vec3 p0 = k > 0 ? p[k - 1] : p1 * 2.0f - p2;
  Vec3 p3 = k + 2 < n ? p[k + 2] : p2 * 2.0f - p1;
  return catmullRom(p0, p1, p2, p3, u);
}

}  // namespace

// A rotate-by conflicts only with another rotate-by, so it can run beside a rotate-to on the same
// object.
bool TableTweenSystem::conflicts(Operation a, Operation b) { return familyOf(a) == familyOf(b) && isBy(a) == isBy(b); }

void TableTweenSystem::launch(SceneObject& target, Operation operation, const table_tween::Args& args) {
  if (target.removed()) return;
  using table_tween::Value;
  // The path is settled before a slot is taken, so the early returns below leave nothing to undo.
  // A "path" entry wins over "pathName".
  std::vector<Vec3> pathNodes;
  bool hasPath = false;
  if (operation == Operation::MoveTo) {
    if (const Value* v = args.find("path"))
      if (const auto* nodes = std::get_if<std::vector<Vec3>>(v)) {
        pathNodes = *nodes;
        hasPath = true;
      }
    if (const Value* v = args.find("pathName"); v && !hasPath)
      if (const auto* name = std::get_if<std::string>(v)) {
        const std::vector<Vec3>* nodes = table_tween::findPath(target.engine(), *name);
        if (!nodes) {
          target.engine().log().error("no tween path named '" + *name + "'; '" + target.path() + "' does not move");
          return;
        }
        pathNodes = *nodes;
        hasPath = true;
      }
    if (hasPath && pathNodes.empty()) return;  // nowhere to go
  }

  std::uint32_t index;
  if (free_.empty()) {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    index = free_.back();
    free_.pop_back();
  }
  // Taken only now, since emplace_back() may move the slots. A reused slot still holds the last
  // tween's data, so what begin() does not fill in must be set here.
  Slot& s = slots_[index];
  s.live = true;
  s.started = false;
  s.operation = operation;
  s.target = &target;
  s.args = args;
  s.path = std::move(pathNodes);
  s.pathLength.clear();
  s.time = std::max(0.0f, args.number("time", 1));
  s.speed = std::max(0.0f, args.number("speed", 0));
  s.delay = std::max(0.0f, args.number("delay", 0));
  s.elapsed = 0;
  // advance() skips the frame time of this frame, so a tween does not start with time from before
  // its launch.
  s.createdFrame = target.engine().clock().frameCount;
  s.ease = kDefaultEase;
  if (const Value* v = args.find("ease"))
    if (const Ease* e = std::get_if<Ease>(v)) s.ease = *e;
  s.loop = Loop::none;
  if (const Value* v = args.find("loopType"))
    if (const Loop* l = std::get_if<Loop>(v)) s.loop = *l;

  // One bit per axis given: x and z alone make 0b101. A "position" is read last and replaces all
  // three.
  s.axes = 0;
  s.given = {};
  const char* keys[] = {"x", "y", "z"};
  float* given[] = {&s.given.x, &s.given.y, &s.given.z};
  for (int axis = 0; axis < 3; ++axis)
    if (const Value* v = args.find(keys[axis]))
      if (const float* f = std::get_if<float>(v)) {
        *given[axis] = *f;
        s.axes |= static_cast<std::uint8_t>(1 << axis);
      }
  if (familyOf(operation) == Family::Move)
    if (const Value* v = args.find("position"))
      if (const Vec3* p = std::get_if<Vec3>(v)) {
        s.given = *p;
        s.axes = 0b111;
      }
  ++live_;

  // The from forms show their start pose at once, through the delay too.
  switch (operation) {
    // The pose before the call becomes the end value. With the object at x = 5 and a table x of 2,
    // it jumps to 2 now, and begin() finds a change of 5 - 2 = 3.
    case Operation::MoveFrom:
      s.original = target.position();
      target.setPosition(masked(s.given, s.original, s.axes));
      break;
    case Operation::RotateFrom:
      s.original = target.eulerAngles();
      target.setEulerAngles(masked(s.given, s.original, s.axes));
      break;
    case Operation::ScaleFrom:
      s.original = target.localScale();
      target.setLocalScale(masked(s.given, s.original, s.axes));
      break;
    default: break;
  }
}

void TableTweenSystem::release(std::uint32_t index) {
  Slot& s = slots_[index];
  // A second release must do nothing, or the index would enter free_ twice and two tweens would
  // share the slot.
  if (!s.live) return;
  s.live = false;
  s.target = nullptr;
  free_.push_back(index);
  --live_;
}

bool TableTweenSystem::replaceRunning(std::uint32_t index) {
  Slot& fresh = slots_[index];
  for (std::uint32_t j = 0; j < slots_.size(); ++j) {
    if (j == index) continue;
    Slot& other = slots_[j];
    // Tweens still in their delay are passed over; they make their own check when they start.
    // Since each start passes through here, an object has at most one started tween per family and
    // direction.
    if (!other.live || !other.started || other.target != fresh.target) continue;
    if (!conflicts(other.operation, fresh.operation)) continue;
    if (other.operation == fresh.operation && other.args.sameIgnoringId(fresh.args)) {
      release(index);  // the same tween again: the running one goes on
      return false;
    }
    release(j);
  }
  return true;
}

void TableTweenSystem::begin(Slot& s) {
  SceneObject& o = *s.target;
  s.started = true;
  float size = 0;
  switch (s.operation) {
    case Operation::MoveTo:
      s.from = o.position();
      if (!s.path.empty()) {
        // The curve starts where the object stands when that is not the first node.
        if (distance(s.from, s.path.front()) > 1e-4f) s.path.insert(s.path.begin(), s.from);
        // Entry i is the length of the curve up to sample i, summed over short chords. A single
        // node on which the object already stands leaves just {0}.
        s.pathLength.assign(1, 0.0f);
        for (std::size_t k = 0; k + 1 < s.path.size(); ++k) {
          Vec3 last = s.path[k];
          for (int i = 1; i <= kSamplesPerSegment; ++i) {
            Vec3 p = curvePoint(s.path, k, static_cast<float>(i) / kSamplesPerSegment);
            s.pathLength.push_back(s.pathLength.back() + distance(last, p));
            last = p;
          }
        }
        size = s.pathLength.back();
      } else {
        s.change = masked(s.given - s.from, {}, s.axes);
        size = s.change.length();
      }
      break;
    case Operation::MoveFrom:
      s.from = o.position();
      s.change = masked(s.original - s.from, {}, s.axes);
      size = s.change.length();
      break;
    case Operation::RotateTo:
      s.from = o.eulerAngles();
      s.change = masked(shortestTurn(s.from, s.given), {}, s.axes);
      size = s.change.length();
      break;
    case Operation::RotateFrom:
      s.from = o.eulerAngles();
      s.change = masked(shortestTurn(s.from, s.original), {}, s.axes);
      size = s.change.length();
      break;
    case Operation::RotateBy:
      s.from = o.eulerAngles();
      // Not reduced to the shorter way, so 2 stays 720 degrees. A z of 1 at speed 700 lasts 360 /
      // 700, about 0.51 seconds.
      s.change = masked(s.given * 360.0f, {}, s.axes);
      size = s.change.length();
      break;
    case Operation::ScaleTo:
      s.from = o.localScale();
      s.change = masked(s.given - s.from, {}, s.axes);
      size = s.change.length();
      break;
    case Operation::ScaleFrom:
      s.from = o.localScale();
      s.change = masked(s.original - s.from, {}, s.axes);
      size = s.change.length();
      break;
  }
  // The size is the length of the whole change: 3 along x and 4 along y at speed 10 take 5 / 10 =
  // 0.5 seconds. No distance at a given speed makes the duration 0.
  s.duration = s.speed > 0 ? size / s.speed : s.time;
}

void TableTweenSystem::apply(Slot& s, float e) {
  SceneObject& o = *s.target;
  Vec3 value = s.from + s.change * e;
  switch (s.operation) {
    case Operation::MoveTo:
      if (!s.path.empty()) {
        // With one point, or points that coincide, there is no length to search; curvePoint() also
        // needs two points, so the last one is set directly.
        if (s.path.size() == 1 || s.pathLength.back() <= 0) {
          o.setPosition(s.path.back());
          break;
        }
        // Even speed along the curve: find the sample that far along.
        float along = std::clamp(e, 0.0f, 1.0f) * s.pathLength.back();
        // Finds the first sample beyond `along`; at the very end there is none, and the last is
        // taken.
        auto it = std::upper_bound(s.pathLength.begin(), s.pathLength.end(), along);
        std::size_t sample =
            std::min<std::size_t>(static_cast<std::size_t>(it - s.pathLength.begin()), s.pathLength.size() - 1);
        sample = std::max<std::size_t>(sample, 1);
        float a = s.pathLength[sample - 1], b = s.pathLength[sample];
        float f = b > a ? (along - a) / (b - a) : 1.0f;
        // Sample 20 with f = 0.5 has 19 whole steps behind it: segment 19 / 16 = 1 and u = (3 +
        // 0.5) / 16, about 0.22.
        float u =
            (static_cast<float>((sample - 1) % kSamplesPerSegment) + std::clamp(f, 0.0f, 1.0f)) / kSamplesPerSegment;
        o.setPosition(curvePoint(s.path, (sample - 1) / kSamplesPerSegment, u));
        break;
      }
      [[fallthrough]];
    // Axes not given are written back as they stand now, so something else may move them
    // meanwhile.
    case Operation::MoveFrom: o.setPosition(masked(value, o.position(), s.axes)); break;
    // All three angles are written, so an axis not given is held at its start value while the
    // tween runs.
    case Operation::RotateTo:
    case Operation::RotateFrom:
    case Operation::RotateBy: o.setEulerAngles(value); break;
    case Operation::ScaleTo:
    case Operation::ScaleFrom: o.setLocalScale(masked(value, o.localScale(), s.axes)); break;
  }
}

void TableTweenSystem::advance(Engine& engine) {
  const long long frame = engine.clock().frameCount;
  const float dt = engine.clock().deltaTime;
  for (std::uint32_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    if (!s.live) continue;
    if (s.createdFrame != frame) s.elapsed += dt;
    if (!s.started) {
      if (s.elapsed + kTimeTolerance < s.delay) continue;
      // False means this slot was just released as a repeat and its target is already null.
      if (!replaceRunning(i)) continue;
      begin(s);
    }
    bool once = s.loop == Loop::none || s.loop == Loop::toAndFro;
    // Keeps the division below from a zero duration. A looping tween stays live here and writes
    // its end value each frame.
    if (s.duration <= 0) {
      apply(s, easeValue(s.ease, 1));
      if (once) release(i);
      continue;
    }
    // Capped, so a speed that makes the duration vanishingly small still counts in a long long.
    double passes = std::min((s.elapsed - s.delay) / s.duration, 1e15);
    auto pass = static_cast<long long>(std::floor(passes + kTimeTolerance));
    // The tolerance can lift pass just above passes; the clamp turns the slightly negative
    // difference into 0.
    auto fraction = static_cast<float>(std::clamp(passes - static_cast<double>(pass), 0.0, 1.0));
    if (once && pass >= 1) {
      // Uses exactly 1, so the last value does not depend on how far the frame overshot. release()
      // must follow, as it clears the target that apply() writes to.
      apply(s, easeValue(s.ease, 1));
      release(i);
      continue;
    }
    // With a delay of 0.5 and a duration of 2, elapsed 3.2 gives 1.35 passes: pass 1, fraction
    // 0.35, so a pingPong is eased at 0.65.
    bool backwards = s.loop == Loop::pingPong && pass % 2 == 1;
    apply(s, easeValue(s.ease, backwards ? 1 - fraction : fraction));
  }
}

void TableTweenSystem::objectRemoved(SceneObject& object) {
  if (live_ == 0) return;
  for (std::uint32_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].live && slots_[i].target == &object) release(i);
}

int TableTweenSystem::running(const SceneObject& target) const {
  int n = 0;
  for (const Slot& s : slots_)
    if (s.live && s.target == &target) ++n;
  return n;
}

// Leaves the object's values where they are; a from form is not taken back to its original value.
void TableTweenSystem::stop(const SceneObject& target) {
  for (std::uint32_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].live && slots_[i].target == &target) release(i);
}

}  // namespace platform
