/*
 * Keeps every running tween in a reusable slot and moves them all once per advance. start fills a
 * slot and appends a turn to order_; advance walks the turns, adds time, lets begin read the
 * starting value once the delay is over, and has apply write the value for the current pass.
 * Handles and turns carry a slot index plus a generation, so release makes both stale just by
 * raising the generation. Stale turns stay in order_ until dropStaleTurns, which must not run
 * during the walk because it shifts positions.
 */
#include "platform/tween/tween_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// Frame times add up in float steps; a pass within this of its end counts as ended.
constexpr double kTimeTolerance = 1e-6;

constexpr bool hasAxis(std::uint8_t axes, int axis) { return (axes >> axis) & 1; }

// Takes the axes whose bit is set from value and the rest from current: axes 0b101 takes x and z
// and keeps current.y.
Vec3 masked(Vec3 value, Vec3 current, std::uint8_t axes) {
  return {hasAxis(axes, 0) ? value.x : current.x, hasAxis(axes, 1) ? value.y : current.y,
          hasAxis(axes, 2) ? value.z : current.z};
}

Vec3 shortestTurn(Vec3 from, Vec3 to) {
  return {deltaDegrees(from.x, to.x), deltaDegrees(from.y, to.y), deltaDegrees(from.z, to.z)};
}

// The height of the hops at flight fraction e: one parabola per jump.
float hopHeight(float e, int jumps) {
  // A count below one still makes one hop. With 2 jumps, e = 0.25 gives u = 0.5 and the full
  // height 1, while e = 0.5 gives u = 1 and a landing at 0.
  int n = std::max(1, jumps);
  float u = std::clamp(e, 0.0f, 1.0f) * n;
  if (u >= n) return 0;
  float f = u - std::floor(u);
  return 4 * f * (1 - f);
}

}  // namespace

TweenSystem& tweenSystemOf(const SceneObject& object) {
  if (auto* s = object.engine().system<TweenSystem>()) return *s;
  throw LookupError("the tween library is not installed in this engine");
}

TweenHandle TweenSystem::start(const Request& request) {
  if (!request.target || request.target->removed()) return {};
  std::uint32_t index;
  if (free_.empty()) {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    index = free_.back();
    free_.pop_back();
  }
  Slot& s = slots_[index];
  // The generation must outlive the reset of the slot; starting again from 0 could make an old
  // handle match the new tween.
  std::uint32_t generation = s.generation;
  s = Slot{};
  s.generation = generation;
  s.live = true;
  s.kind = request.kind;
  s.axes = request.axes;
  s.target = request.target;
  s.renderer = request.renderer;
  s.to = request.to;
  // Shorter than the clock can tell apart is at once: a duration of 1e-45
  // would count more passes in a frame than any integer holds.
  s.duration = request.seconds > static_cast<float>(kTimeTolerance) ? request.seconds : 0;
  s.power = request.power;
  s.jumps = request.jumps;
  s.vibrato = request.vibrato;
  s.elasticity = request.elasticity;
  s.createdFrame = request.target->engine().clock().frameCount;
  // Tidy before growing, so starting and ending tweens between frames does
  // not grow the order without bound.
  if (!advancing_ && order_.size() == order_.capacity()) dropStaleTurns();
  order_.push_back({index, generation});
  ++live_;
  return TweenHandle(this, index, generation);
}

// Null for a slot that was released or has since been given to another tween. The pointer holds
// only until slots_ grows, so look it up again after anything that may start a tween.
TweenSystem::Slot* TweenSystem::slot(std::uint32_t index, std::uint32_t generation) {
  if (index >= slots_.size()) return nullptr;
  Slot& s = slots_[index];
  return (s.live && s.generation == generation) ? &s : nullptr;
}

const TweenSystem::Slot* TweenSystem::slot(std::uint32_t index, std::uint32_t generation) const {
  return const_cast<TweenSystem*>(this)->slot(index, generation);
}

void TweenSystem::release(std::uint32_t index) {
  Slot& s = slots_[index];
  // A second release must do nothing, or the index would enter free_ twice and two tweens would
  // share one slot.
  if (!s.live) return;
  s.live = false;
  ++s.generation;
  s.onStart = {};
  s.onComplete = {};
  free_.push_back(index);
  --live_;
}

void TweenSystem::dropStaleTurns() {
  order_.erase(std::remove_if(order_.begin(), order_.end(),
                              [this](const Turn& t) { return slot(t.index, t.generation) == nullptr; }),
               order_.end());
}

void TweenSystem::advance(Engine& engine) {
  const long long frame = engine.clock().frameCount;
  const double dt = engine.clock().deltaTime;
  const double realDt = engine.clock().realDeltaTime;
  advancing_ = true;
  // Index loop in the order of creation: callbacks may start tweens, which
  // join the end of the order and take their first step in this pass.
  for (std::size_t turn = 0; turn < order_.size(); ++turn) {
    const std::uint32_t i = order_[turn].index;
    Slot* s = slot(i, order_[turn].generation);
    // A paused tween is skipped before time is added, so its delay stands still too.
    if (!s || s->paused) continue;
    // A tween made during this frame starts at this frame's time.
    if (s->createdFrame != frame) s->elapsed += s->realTime ? realDt : dt;
    if (!s->started) {
      if (s->elapsed + kTimeTolerance < s->delay) continue;
      // The starting value is read now and not at creation, so changes made to the property during
      // the delay count.
      begin(*s);
      if (s->onStart.fn) {
        // The callback may start tweens and so move slots_, or end this very tween. The generation
        // is copied first, and s is looked up again afterwards.
        std::uint32_t generation = s->generation;
        call(engine, std::exchange(s->onStart, {}), "tween onStart", s->target);
        s = slot(i, generation);
        if (!s) continue;  // its own callback ended it
      }
    }
    long long pass = 0;
    float fraction = 1;
    bool done = false;
    if (s->duration <= 0) {
      // Without a duration the tween lands on its last pass at once. The pass number still
      // matters: a Yoyo of 2 loops ends on pass 1, back at its start. An endless one stays live
      // and is applied every frame.
      pass = s->loops < 0 ? 0 : s->loops - 1;
      done = s->loops >= 0;
    } else {
      // With duration 0.5, no delay and 2 loops, elapsed 0.6 gives passes = 1.2, so pass 1 at
      // fraction 0.2. At elapsed 1.0 pass would be 2, so it is held at pass 1, fraction 1, and the
      // tween is done.
      double passes = (s->elapsed - s->delay) / s->duration;
      pass = static_cast<long long>(std::floor(passes + kTimeTolerance));
      fraction = static_cast<float>(std::clamp(passes - static_cast<double>(pass), 0.0, 1.0));
      if (s->loops >= 0 && pass >= s->loops) {
        pass = s->loops - 1;
        fraction = 1;
        done = true;
      }
    }
    apply(*s, pass, fraction);
    if (done) {
      // The slot is released before the callback runs, so the callback no longer finds this tween
      // running and may reuse its slot. Callback and target are copied out first because release
      // clears the one and s may not survive the call.
      Callback callback = std::move(s->onComplete);
      const SceneObject* target = s->target;
      release(i);
      if (callback.fn) call(engine, std::move(callback), "tween onComplete", target);
    }
  }
  advancing_ = false;
  dropStaleTurns();
}

void TweenSystem::begin(Slot& s) {
  SceneObject& o = *s.target;
  s.started = true;
  switch (s.kind) {
    case Kind::Move:
    case Kind::Jump:
      s.from = o.position();
      // Axes left out get a change of zero.
      s.change = masked(s.to - s.from, {}, s.axes);
      break;
    case Kind::LocalMove:
    case Kind::LocalJump:
      s.from = o.localPosition();
      s.change = masked(s.to - s.from, {}, s.axes);
      break;
    case Kind::Rotate:
      s.from = o.eulerAngles();
      s.change = shortestTurn(s.from, s.to);
      break;
    case Kind::LocalRotate:
      s.from = o.localEulerAngles();
      s.change = shortestTurn(s.from, s.to);
      break;
    // The turn is kept as angles beside a starting quaternion, not reduced to the shortest way, so
    // a turn of 720 degrees stays two full turns.
    case Kind::RotateByLocal:
    case Kind::PunchRotation:
      s.fromRotation = o.localRotation();
      s.change = s.to;
      break;
    case Kind::RotateByWorld:
      s.fromRotation = o.rotation();
      s.change = s.to;
      break;
    case Kind::Scale:
      s.from = o.localScale();
      s.change = s.to - s.from;
      break;
    case Kind::PunchScale:
      s.from = o.localScale();
      s.change = s.to;
      break;
    case Kind::Fade:
      s.from = {detail::spriteAlpha(*s.renderer), 0, 0};
      s.change = {s.to.x - s.from.x, 0, 0};
      break;
  }
}

void TweenSystem::apply(Slot& s, long long pass, float fraction) {
  SceneObject& o = *s.target;
  // Odd Yoyo passes feed the ease curve in reverse: fraction 0.2 is eased as 0.8.
  bool backwards = s.loopType == LoopType::Yoyo && pass % 2 == 1;
  float e = easeValue(s.ease, backwards ? 1 - fraction : fraction);
  // How far along the change: incremental passes build on each other.
  float along = e + (s.loopType == LoopType::Incremental ? static_cast<float>(pass) : 0.0f);
  Vec3 value = s.from + s.change * along;
  auto punch = [&] {
    // Two to a million: an endless or hour-long punch still swings a number an int holds.
    const float swings = static_cast<float>(s.vibrato) * s.duration;
    // A vibrato of 10 over 0.5 seconds gives 5 half swings. The range is checked before the cast,
    // since converting a float too large for int is undefined.
    const int halfSwings = swings >= 2 ? (swings < 1e6f ? static_cast<int>(swings) : 1000000) : 2;
    return s.change * punchCurve(e, halfSwings, s.elasticity);
  };
  switch (s.kind) {
    // Axes left out are read from the live position, so another tween can drive them at the same
    // time.
    case Kind::Move: o.setPosition(masked(value, o.position(), s.axes)); break;
    case Kind::LocalMove: o.setLocalPosition(masked(value, o.localPosition(), s.axes)); break;
    case Kind::Jump:
    case Kind::LocalJump: {
      // The hop is added on top of the straight path and follows the eased fraction, so the ease
      // shapes both.
      value.y += s.power * hopHeight(e, s.jumps);
      if (s.kind == Kind::Jump)
        o.setPosition(value);
      else
        o.setLocalPosition(value);
      break;
    }
    case Kind::Rotate: o.setEulerAngles(value); break;
    case Kind::LocalRotate: o.setLocalEulerAngles(value); break;
    // Multiplying on the right turns about the object's own axes; the world kind below multiplies
    // on the left.
    case Kind::RotateByLocal: o.setLocalRotation(s.fromRotation * Quat::fromEuler(s.change * along)); break;
    case Kind::RotateByWorld: o.setRotation(Quat::fromEuler(s.change * along) * s.fromRotation); break;
    case Kind::Scale: o.setLocalScale(value); break;
    case Kind::PunchScale: o.setLocalScale(s.from + punch()); break;
    case Kind::PunchRotation: o.setLocalRotation(s.fromRotation * Quat::fromEuler(punch())); break;
    case Kind::Fade: detail::setSpriteAlpha(*s.renderer, value.x); break;
  }
}

// A callback with an owner is dropped once that owner is gone or removed. Without one, a standard
// exception is logged here so that the remaining tweens still advance.
void TweenSystem::call(Engine& engine, Callback callback, const char* what, const SceneObject* target) {
  if (callback.hasOwner) {
    auto owner = callback.owner.lock();
    if (!owner || owner->removed()) return;
    engine.guard(*owner, what, callback.fn);
    return;
  }
  try {
    callback.fn();
  } catch (const std::exception& e) {
    engine.log().error(std::string(what) + " on '" + (target ? target->path() : std::string("?")) + "': " + e.what());
  }
}

// Slots hold raw pointers, so tweens must end with their target; onComplete does not run. During
// advance this is allowed, as the turns merely go stale.
void TweenSystem::objectRemoved(SceneObject& object) {
  if (live_ == 0) return;
  for (std::uint32_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].live && slots_[i].target == &object) release(i);
}

void TweenSystem::componentRemoved(Component& component) {
  if (live_ == 0) return;
  for (std::uint32_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].live && slots_[i].renderer == &component) release(i);
}

// Unlike setPaused and kill, this counts fades too, and paused tweens as well.
int TweenSystem::running(const SceneObject& target) const {
  int n = 0;
  for (const Slot& s : slots_)
    if (s.live && s.target == &target) ++n;
  return n;
}

int TweenSystem::setPaused(const SceneObject& target, bool paused) {
  int n = 0;
  for (Slot& s : slots_)
    if (s.live && s.target == &target && !s.renderer) {
      s.paused = paused;
      ++n;
    }
  return n;
}

// Ends the tweens where they stand, without onComplete. A set renderer marks a fade, which is
// passed over.
int TweenSystem::kill(const SceneObject& target) {
  int n = 0;
  for (std::uint32_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].live && slots_[i].target == &target && !slots_[i].renderer) {
      release(i);
      ++n;
    }
  return n;
}

}  // namespace platform
