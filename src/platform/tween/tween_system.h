#pragma once
// Runs the tweens of the tween library in the tweens step of the frame.
// Tweens live in a pool of slots that are reused, so a steady game makes no
// allocation here; a handle names a slot and the generation it was given.
// They are applied in the order they were made, whatever slot each took, so
// of several tweens on one property the latest one wins.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine.h"
#include "platform/tween/tween.h"

namespace platform {

class TweenSystem : public EngineSystem {
 public:
  enum class Kind : std::uint8_t {
    Move,
    LocalMove,
    Jump,
    LocalJump,
    Rotate,
    LocalRotate,
    RotateByLocal,
    RotateByWorld,
    Scale,
    PunchScale,
    PunchRotation,
    Fade,
  };

  // What to start: the target and the end (or punch) value.
  struct Request {
    Kind kind = Kind::Move;
    SceneObject* target = nullptr;
    Component* renderer = nullptr;  // fades: the sprite renderer
    Vec3 to;
    std::uint8_t axes = 0b111;  // moves: x, y, z bits
    float seconds = 0;
    float power = 0;  // jumps
    int jumps = 1;
    int vibrato = 10;  // punches
    float elasticity = 1;
  };

  TweenSystem() = default;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  TweenHandle start(const Request& request);

  void advance(Engine& engine) override;
  void objectRemoved(SceneObject& object) override;
  void componentRemoved(Component& component) override;

  // Tweens waiting their delay or running.
  std::size_t running() const { return live_; }
  int running(const SceneObject& target) const;
  // Transform tweens of the object (fades excluded).
  int setPaused(const SceneObject& target, bool paused);
  int kill(const SceneObject& target);

 private:
  friend class TweenHandle;

  struct Callback {
    std::function<void()> fn;
    std::weak_ptr<Component> owner;
    bool hasOwner = false;
  };

  struct Slot {
    std::uint32_t generation = 0;
    bool live = false;
    bool started = false;
    bool paused = false;
    bool realTime = false;
    Kind kind = Kind::Move;
    std::uint8_t axes = 0b111;
    SceneObject* target = nullptr;
    Component* renderer = nullptr;
    Vec3 to;
    Vec3 from;    // the property when the tween started
    Vec3 change;  // to - from, the shortest way for rotations
    Quat fromRotation;
    float duration = 0;
    float delay = 0;
    double elapsed = 0;  // since creation, delay included
    long long createdFrame = 0;
    Ease ease = kDefaultEase;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float power = 0;
    int jumps = 1;
    int vibrato = 10;
    float elasticity = 1;
    Callback onStart;
    Callback onComplete;
  };

  // A place in the order of creation; stale once its slot has been released.
  struct Turn {
    std::uint32_t index;
    std::uint32_t generation;
  };

  Slot* slot(std::uint32_t index, std::uint32_t generation);
  const Slot* slot(std::uint32_t index, std::uint32_t generation) const;
  void begin(Slot& s);
  void apply(Slot& s, long long pass, float fraction);
  void release(std::uint32_t index);
  void dropStaleTurns();
  static void call(Engine& engine, Callback callback, const char* what, const SceneObject* target);

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::vector<Turn> order_;  // oldest first
  bool advancing_ = false;
  std::size_t live_ = 0;
};

// The tween system of the object's engine; throws LookupError when it is not installed.
TweenSystem& tweenSystemOf(const SceneObject& object);

namespace detail {
// The alpha of a sprite renderer's colour (tween_fade.cpp).
float spriteAlpha(Component& renderer);
void setSpriteAlpha(Component& renderer, float alpha);
}  // namespace detail

}  // namespace platform
