/*
 * Makes the tween components known to the component registry, binding text field names to members,
 * and adds the two tween systems to an engine.
 */
#include "platform/engine.h"
#include "platform/register_platform.h"
#include "platform/tween/table_tween.h"
#include "platform/tween/table_tween_system.h"
#include "platform/tween/tween_preset.h"
#include "platform/tween/tween_system.h"

namespace platform {

void registerMotionComponents(ComponentRegistry& registry) {
  registry.add<TweenPreset>("TweenPreset")
      .field("id", &TweenPreset::id)
      .field("kind", &TweenPreset::kind)
      .field("values", &TweenPreset::values)
      .field("duration", &TweenPreset::duration)
      .field("ease", &TweenPreset::ease)
      .field("delay", &TweenPreset::delay)
      .field("loops", &TweenPreset::loops)
      .field("loopType", &TweenPreset::loopType)
      .field("vibrato", &TweenPreset::vibrato)
      .field("elasticity", &TweenPreset::elasticity);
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
