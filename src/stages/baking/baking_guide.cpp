#include "stages/baking/baking_guide.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "stages/kit/stage_hint.h"

using namespace platform;

namespace {
constexpr float kInView = 8.4f;
}

SceneObject* BakingGuide::wanted() const {
  if (SceneObject* m = mould.get()) {
    const auto* box = m->findComponent<BoxCollider>();
    if (box && box->isLive() && m->parent() != oven.get()) return m;
  }
  SceneObject* n = next.get();
  return n && std::fabs(n->position().x) <= kInView ? n : nullptr;
}

void BakingGuide::update() {
  Engine& e = engine();
  SceneObject* want = wanted();
  if (!want) {
    seen_ = {};
    if (pointed_) kit::StageHint::clear(e);
    pointed_ = {};
    return;
  }
  if (want == pointed_.get()) return;
  const Vec3 at = want->position();
  const bool still = seen_.get() == want && (at - seenAt_).length() < 1e-4f;
  seen_ = want;
  seenAt_ = at;
  if (!still) return;
  pointed_ = want;
  if (want == next.get())
    kit::StageHint::point(e, *want);
  else
    kit::StageHint::point(e, *want, intoOven);
}
