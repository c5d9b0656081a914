/*
 * Picks each frame what the hint should point at: a movable mould first, with the oven as goal,
 * otherwise "Next".
 */
#include "stages/baking/baking_guide.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "stages/kit/hint_aim.h"

using namespace platform;

namespace {
constexpr float kInView = 8.4f;
}

SceneObject* BakingGuide::wanted() const {
  if (SceneObject* m = mould.get()) {
    const auto* box = m->findComponent<BoxCollider>();
    if (box && box->isLive() && m->parent() != oven.get()) return m;
  }
  // At x 9 "Next" is still beyond 8.4, so nothing is hinted; at 8 it is.
  SceneObject* n = next.get();
  return n && std::fabs(n->position().x) <= kInView ? n : nullptr;
}

void BakingGuide::update() {
  SceneObject* want = wanted();
  std::optional<Vec3> goal;
  if (want && want != next.get()) goal = intoOven;
  aim_.follow(engine(), want, goal);
}
