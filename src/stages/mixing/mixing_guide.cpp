/*
 * Picks one object per frame for the hint to follow, or none, from what is live, in view and still
 * present. The choice is worked out afresh each time, so no progress through the recipe is stored
 * here.
 */
#include "stages/mixing/mixing_guide.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "stages/kit/hint_aim.h"

using namespace platform;

namespace {
constexpr float kInView = 8.4f;

bool live(const SceneObject& o) {
  const auto* box = o.findComponent<BoxCollider>();
  return box && box->isLive();
}
}  // namespace

SceneObject* MixingGuide::wanted() const {
  for (const ObjectRef& ref : ingredients)
    if (SceneObject* o = ref.get(); o && live(*o)) return o;
  bool waiting = false;  // an ingredient still on the table
  for (const ObjectRef& ref : ingredients)
    if (SceneObject* o = ref.get(); o && std::fabs(o->position().x) <= kInView) waiting = true;
  // Nothing can be taken, yet an ingredient is in view, so the spoon must wait.
  if (waiting) return nullptr;
  if (SceneObject* s = spoon.get()) return s;
  return next.get();
}

void MixingGuide::update() {
  Engine& e = engine();
  SceneObject* want = wanted();
  if (want && std::fabs(want->position().x) > kInView) want = nullptr;
  std::optional<Vec3> goal;
  // "Next" gets no goal, since it is not carried to the bowl.
  if (want && want != next.get()) goal = bowl->position() + intoBowl;
  aim_.follow(e, want, goal);
}
