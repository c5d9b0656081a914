/*
 * Remembers the last candidate and where it stood, and hands it to StageHint once a later call
 * finds it still there.
 */
#include "stages/kit/hint_aim.h"

#include "stages/kit/stage_hint.h"

namespace kit {

void HintAim::follow(platform::Engine& engine, platform::SceneObject* want, std::optional<platform::Vec3> goal) {
  if (!want) {
    seen_ = {};
    if (pointed_) StageHint::clear(engine);
    pointed_ = {};
    return;
  }
  if (want == pointed_.get()) return;
  const platform::Vec3 at = want->position();
  // Less than 0.0001 units of movement counts as rest.
  const bool still = seen_.get() == want && (at - seenAt_).length() < 1e-4f;
  seen_ = want;
  seenAt_ = at;
  if (!still) return;
  pointed_ = want;
  if (goal)
    StageHint::point(engine, *want, *goal);
  else
    StageHint::point(engine, *want);
}

}  // namespace kit
