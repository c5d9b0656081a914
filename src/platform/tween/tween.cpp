/*
 * Gives game code its ways into the tween system: functions that start a tween, and the handle
 * that tunes or ends it afterwards. The functions pack their arguments into a request and pass it
 * to the system's start(), which gives back a handle. The handle holds no tween data, only the
 * system, a slot index and a generation; its setters ask slot() for the tween on each call and do
 * nothing when it answers null. A chain of setters therefore edits the stored tween and not a
 * copy.
 */
#include "platform/tween/tween.h"

#include <algorithm>

#include "platform/tween/tween_system.h"

namespace platform {

// The enumerators carry no explicit numbers, so 0, 1 and 2 here follow their order of declaration;
// reordering the enum means changing this table too.
const EnumNames& enumNames(LoopType) {
  static const EnumNames names{{"Restart", 0}, {"Yoyo", 1}, {"Incremental", 2}};
  return names;
}

const EnumNames& enumNames(RotateSpace) {
  static const EnumNames names{{"Local", 0}, {"World", 1}};
  return names;
}

// ---------------------------------------------------------------- the handle

TweenHandle& TweenHandle::ease(Ease ease) {
  // A default handle, or one whose tween has ended, changes nothing but still returns itself, so a
  // chain of calls needs no checks.
  if (system_)
    if (auto* s = system_->slot(index_, generation_)) s->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::delay(float seconds) {
  if (system_)
    if (auto* s = system_->slot(index_, generation_)) s->delay = std::max(0.0f, seconds);
  return *this;
}

TweenHandle& TweenHandle::loops(int count, LoopType type) {
  if (system_)
    if (auto* s = system_->slot(index_, generation_)) {
      // Any negative count means endless and 0 means one pass: loops(-5) stores kEndlessLoops,
      // loops(0) stores 1.
      s->loops = count < 0 ? kEndlessLoops : std::max(1, count);
      s->loopType = type;
    }
  return *this;
}

TweenHandle& TweenHandle::onStart(std::function<void()> callback) {
  // The false marks a callback without an owner; an empty weak pointer alone would look the same
  // as an owner that is gone.
  if (system_)
    if (auto* s = system_->slot(index_, generation_)) s->onStart = {std::move(callback), {}, false};
  return *this;
}

TweenHandle& TweenHandle::onStart(Component& owner, std::function<void()> callback) {
  // The owner is held weakly, so a waiting tween does not keep the component alive.
  if (system_)
    if (auto* s = system_->slot(index_, generation_)) s->onStart = {std::move(callback), owner.weak_from_this(), true};
  return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> callback) {
  if (system_)
    if (auto* s = system_->slot(index_, generation_)) s->onComplete = {std::move(callback), {}, false};
  return *this;
}

TweenHandle& TweenHandle::onComplete(Component& owner, std::function<void()> callback) {
  if (system_)
    if (auto* s = system_->slot(index_, generation_))
      s->onComplete = {std::move(callback), owner.weak_from_this(), true};
  return *this;
}

TweenHandle& TweenHandle::realTime() {
  if (system_)
    if (auto* s = system_->slot(index_, generation_)) s->realTime = true;
  return *this;
}

bool TweenHandle::active() const { return system_ && system_->slot(index_, generation_) != nullptr; }

bool TweenHandle::paused() const {
  if (!system_) return false;
  const auto* s = system_->slot(index_, generation_);
  return s && s->paused;
}

void TweenHandle::pause() {
  if (system_)
    if (auto* s = system_->slot(index_, generation_)) s->paused = true;
}

void TweenHandle::play() {
  if (system_)
    if (auto* s = system_->slot(index_, generation_)) s->paused = false;
}

void TweenHandle::kill() {
  // release() takes only the index, so slot() has to check the generation first; otherwise an old
  // handle could end a newer tween in the same slot.
  if (system_ && system_->slot(index_, generation_)) system_->release(index_);
}

WaitAwaiter TweenHandle::finished() const {
  // The lambda keeps its own copy, so the wait may outlive the handle it was made from. A paused
  // tween still counts as active and holds the wait; a killed one ends it.
  TweenHandle self = *this;
  return waitUntil([self] { return !self.active(); });
}

// ---------------------------------------------------------------- the kinds

namespace tween {

namespace {
using Kind = TweenSystem::Kind;

TweenHandle launch(SceneObject& target, Kind kind, Vec3 to, float seconds, std::uint8_t axes = 0b111) {
  TweenSystem::Request request;
  request.kind = kind;
  request.target = &target;
  request.to = to;
  request.axes = axes;
  request.seconds = seconds;
  return tweenSystemOf(target).start(request);
}

TweenHandle launchJump(SceneObject& target, Kind kind, Vec3 to, float power, int jumps, float seconds) {
  TweenSystem::Request request;
  request.kind = kind;
  request.target = &target;
  request.to = to;
  request.seconds = seconds;
  request.power = power;
  // Zero or negative jumps still make one arc.
  request.jumps = std::max(1, jumps);
  return tweenSystemOf(target).start(request);
}

TweenHandle launchPunch(SceneObject& target, Kind kind, Vec3 punch, float seconds, int vibrato, float elasticity) {
  TweenSystem::Request request;
  request.kind = kind;
  request.target = &target;
  // For a punch, `to` carries the offset of the kick and not an end value.
  request.to = punch;
  request.seconds = seconds;
  request.vibrato = std::max(0, vibrato);
  // Values outside 0 to 1 are pulled in, so 1.5 acts as 1.
  request.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  return tweenSystemOf(target).start(request);
}
}  // namespace

TweenHandle move(SceneObject& target, Vec3 to, float seconds) { return launch(target, Kind::Move, to, seconds); }
TweenHandle moveX(SceneObject& target, float x, float seconds) {
  // The zeros are fillers: the axis bits, 0b001 for x, 0b010 for y and 0b100 for z, leave the
  // tween one axis.
  return launch(target, Kind::Move, {x, 0, 0}, seconds, 0b001);
}
TweenHandle moveY(SceneObject& target, float y, float seconds) {
  return launch(target, Kind::Move, {0, y, 0}, seconds, 0b010);
}
TweenHandle moveZ(SceneObject& target, float z, float seconds) {
  return launch(target, Kind::Move, {0, 0, z}, seconds, 0b100);
}
TweenHandle localMove(SceneObject& target, Vec3 to, float seconds) {
  return launch(target, Kind::LocalMove, to, seconds);
}
TweenHandle localMoveX(SceneObject& target, float x, float seconds) {
  return launch(target, Kind::LocalMove, {x, 0, 0}, seconds, 0b001);
}
TweenHandle localMoveY(SceneObject& target, float y, float seconds) {
  return launch(target, Kind::LocalMove, {0, y, 0}, seconds, 0b010);
}

TweenHandle jump(SceneObject& target, Vec3 to, float power, int jumps, float seconds) {
  return launchJump(target, Kind::Jump, to, power, jumps, seconds);
}
TweenHandle localJump(SceneObject& target, Vec3 to, float power, int jumps, float seconds) {
  return launchJump(target, Kind::LocalJump, to, power, jumps, seconds);
}

TweenHandle rotate(SceneObject& target, Vec3 euler, float seconds) {
  return launch(target, Kind::Rotate, euler, seconds);
}
TweenHandle localRotate(SceneObject& target, Vec3 euler, float seconds) {
  return launch(target, Kind::LocalRotate, euler, seconds);
}
TweenHandle rotateBy(SceneObject& target, Vec3 degrees, float seconds, RotateSpace space) {
  // The space only picks the kind; `to` carries the turn to add, not a final rotation.
  return launch(target, space == RotateSpace::Local ? Kind::RotateByLocal : Kind::RotateByWorld, degrees, seconds);
}

TweenHandle scale(SceneObject& target, Vec3 to, float seconds) { return launch(target, Kind::Scale, to, seconds); }
TweenHandle punchScale(SceneObject& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return launchPunch(target, Kind::PunchScale, punch, seconds, vibrato, elasticity);
}
TweenHandle punchRotation(SceneObject& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return launchPunch(target, Kind::PunchRotation, punch, seconds, vibrato, elasticity);
}

// These three go by the object, so they also reach tweens whose handles were not kept.
int pause(SceneObject& target) { return tweenSystemOf(target).setPaused(target, true); }
int play(SceneObject& target) { return tweenSystemOf(target).setPaused(target, false); }
int kill(SceneObject& target) { return tweenSystemOf(target).kill(target); }

}  // namespace tween
}  // namespace platform
