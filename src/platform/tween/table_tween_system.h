#pragma once
// Runs the tweens of the argument-table library in the tweens step of the
// frame, after the tween library's. Slots are reused like the tween
// library's; a tween's table and path are copied in when it is launched.

#include <cstdint>
#include <vector>

#include "platform/engine.h"
#include "platform/tween/table_tween.h"

namespace platform {

class TableTweenSystem : public EngineSystem {
 public:
  enum class Operation : std::uint8_t { MoveTo, MoveFrom, RotateTo, RotateFrom, RotateBy, ScaleTo, ScaleFrom };

  TableTweenSystem() = default;
  TableTweenSystem(const TableTweenSystem&) = delete;
  TableTweenSystem& operator=(const TableTweenSystem&) = delete;

  void launch(SceneObject& target, Operation operation, const table_tween::Args& args);

  void advance(Engine& engine) override;
  void objectRemoved(SceneObject& object) override;

  std::size_t running() const { return live_; }
  int running(const SceneObject& target) const;
  void stop(const SceneObject& target);

 private:
  struct Slot {
    bool live = false;
    bool started = false;
    Operation operation = Operation::MoveTo;
    SceneObject* target = nullptr;
    table_tween::Args args;  // as launched, for the replacement rule
    std::uint8_t axes = 0;   // x, y, z bits given
    Vec3 given;              // the values of the table (to, from or by)
    Vec3 original;           // from forms: the value before the call
    Vec3 from;
    Vec3 change;
    std::vector<Vec3> path;         // move-to along a path: the curve's points
    std::vector<float> pathLength;  // running length at each sample of the curve
    float time = 1;
    float speed = 0;
    float delay = 0;
    float duration = 0;
    double elapsed = 0;
    long long createdFrame = 0;
    Ease ease = kDefaultEase;
    table_tween::Loop loop = table_tween::Loop::none;
  };

  // Same kind of property and same direction: a new one ends the running one.
  static bool conflicts(Operation a, Operation b);
  bool replaceRunning(std::uint32_t index);
  void begin(Slot& s);
  void apply(Slot& s, float e);
  void release(std::uint32_t index);

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::size_t live_ = 0;
};

}  // namespace platform
