#include "platform/engine.h"
#include "platform/register_platform.h"
#include "platform/tween/table_tween.h"
#include "platform/tween/table_tween_system.h"
#include "platform/tween/tween_preset.h"
#include "platform/tween/tween_system.h"

namespace platform {

// A preset lasts at most an hour, loops at most a million times (or for
// ever, -1) and shakes at most a hundred times a second: far past any motion
// of the game, well inside the passes and swings these become.
void registerMotionComponents(ComponentRegistry& registry) {
  registry.add<TweenPreset>("TweenPreset")
      .field("id", &TweenPreset::id)
      .field("kind", &TweenPreset::kind)
      .field("values", &TweenPreset::values)
      .field("duration", &TweenPreset::duration, 0.0f, 3600.0f)
      .field("ease", &TweenPreset::ease)
      .field("delay", &TweenPreset::delay, 0.0f, 3600.0f)
      .field("loops", &TweenPreset::loops, -1, 1000000)
      .field("loopType", &TweenPreset::loopType)
      .field("vibrato", &TweenPreset::vibrato, 0, 100)
      .field("elasticity", &TweenPreset::elasticity, 0.0f, 10.0f);
  registry.add<TweenPath>("TweenPath").field("pathName", &TweenPath::pathName).field("nodes", &TweenPath::nodes);
}

// The tween library first, then the argument-table library: both in the
// tweens step, after sequences and delayed calls.
void installMotionSystems(Engine& engine) {
  engine.addSystem<TweenSystem>();
  // The table_tween calls look this system up in the target's engine and throw LookupError when it
  // is absent, so it has to be installed before the first launch.
  engine.addSystem<TableTweenSystem>();
}

}  // namespace platform
