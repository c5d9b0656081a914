#pragma once
// The tween library: eased changes of an object's transform (or a sprite's
// alpha) over time, started with one call and tuned through a handle.
//
//   tween::move(next, {4.17f, y, 0}, 1.0f).ease(Ease::InOutBack);
//   tween::rotate(nob, {0, 0, 0}, 6.0f).ease(Ease::Linear).delay(3)
//       .onStart(*this, [this] { Startnob(); })
//       .onComplete(*this, [this] { doneNob(); });
//   co_await tween::scale(button, grown, 0.05f).finished();
//
// Rules every tween keeps:
// - It runs on the frame clock, in the tweens step of the frame, and starts
//   when created (after its delay) from the value its property has then.
// - Several tweens may drive one property; each writes only the axes it owns
//   and the one updated last in a frame wins.
// - No ease named: OutQuad. A duration of 0 puts the end value in place at
//   the tween's first update.
// - It dies with its target: removing the object (or the sprite renderer of
//   a fade) ends it without its completion callback.
// - Callbacks are game code: a failure inside one is one error line in the
//   log; the tween carries on. A callback given with an owner component is
//   skipped once that component is gone.

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/math.h"
#include "platform/sequence.h"
#include "platform/tween/ease.h"

namespace platform {

class Component;
class SceneObject;
class SpriteRenderer;
class TweenSystem;

// What a looping tween does at the start of each pass.
enum class LoopType {
  Restart,      // from the start value again
  Yoyo,         // every second pass plays backwards
  Incremental,  // each pass goes on from where the last ended, by the same change
};
const EnumNames& enumNames(LoopType);

// The axes an added turn is taken about.
enum class RotateSpace { Local, World };
const EnumNames& enumNames(RotateSpace);

constexpr int kEndlessLoops = -1;

// A running tween. Copyable and cheap; it reads as inactive once the tween
// has completed, was killed or lost its target.
class TweenHandle {
 public:
  TweenHandle() = default;

  TweenHandle& ease(Ease ease);
  TweenHandle& delay(float seconds);
  // The number of passes (kEndlessLoops: forever) and what each new pass does.
  TweenHandle& loops(int count, LoopType type = LoopType::Restart);
  // When the tween starts (after its delay) and when it completes.
  TweenHandle& onStart(std::function<void()> callback);
  TweenHandle& onStart(Component& owner, std::function<void()> callback);
  TweenHandle& onComplete(std::function<void()> callback);
  TweenHandle& onComplete(Component& owner, std::function<void()> callback);
  // Runs on real time, untouched by the clock's time scale.
  TweenHandle& realTime();

  // Waiting its delay or running.
  bool active() const;
  bool paused() const;
  void pause();
  void play();
  // Ends the tween where it is, without its completion callback.
  void kill();
  // For timed sequences: `co_await handle.finished();` resumes once the
  // tween is no longer active.
  WaitAwaiter finished() const;

 private:
  friend class TweenSystem;
  TweenHandle(TweenSystem* system, std::uint32_t index, std::uint32_t generation)
      : system_(system), index_(index), generation_(generation) {}

  TweenSystem* system_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

namespace tween {

// World position: all three axes, or one.
TweenHandle move(SceneObject& target, Vec3 to, float seconds);
TweenHandle moveX(SceneObject& target, float x, float seconds);
TweenHandle moveY(SceneObject& target, float y, float seconds);
TweenHandle moveZ(SceneObject& target, float z, float seconds);
// Local position (relative to the parent).
TweenHandle localMove(SceneObject& target, Vec3 to, float seconds);
TweenHandle localMoveX(SceneObject& target, float x, float seconds);
TweenHandle localMoveY(SceneObject& target, float y, float seconds);
// Hops to a point: `jumps` arcs of height `power` on the way, the ease
// applied to the whole flight.
TweenHandle jump(SceneObject& target, Vec3 to, float power, int jumps, float seconds);
TweenHandle localJump(SceneObject& target, Vec3 to, float power, int jumps, float seconds);
// To Euler angles (degrees), each angle the shortest way round.
TweenHandle rotate(SceneObject& target, Vec3 euler, float seconds);
TweenHandle localRotate(SceneObject& target, Vec3 euler, float seconds);
// Adds a turn (Euler degrees, any size) to the rotation the object has when
// the tween starts.
TweenHandle rotateBy(SceneObject& target, Vec3 degrees, float seconds, RotateSpace space = RotateSpace::Local);
// Local scale.
TweenHandle scale(SceneObject& target, Vec3 to, float seconds);
// Kicks the local scale (or the local rotation, in degrees) towards
// start + punch and lets it swing back and forth to rest: vibrato x seconds
// half swings in all (at least two: out and back), each smaller than the one
// before, those past the start scaled by `elasticity` (0..1).
TweenHandle punchScale(SceneObject& target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
TweenHandle punchRotation(SceneObject& target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
// The alpha of a sprite renderer's colour.
TweenHandle fade(SpriteRenderer& renderer, float alpha, float seconds);

// Every tween whose target is this object's transform; the number touched.
int pause(SceneObject& target);
int play(SceneObject& target);
int kill(SceneObject& target);

// Plays every tween preset of the scene file (TweenPreset components) on
// this object whose id matches; the number started.
int playPresets(SceneObject& target, std::string_view id);

}  // namespace tween
}  // namespace platform
