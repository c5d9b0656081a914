/*
 * Records the handle's resting place at start and plays each blow as a coroutine of strokes around
 * it.
 */
#include "stages/decoration/air_pump.h"

#include "platform/tween/tween.h"

using namespace platform;

void AirPump::start() {
  if (SceneObject* h = handle.get()) rest_ = h->localPosition();
}

void AirPump::pump() {
  SceneObject* h = handle.get();
  if (!h) return;
  // Both the coroutine and its tween must stop before the reset, or the old blow would go on
  // moving the handle.
  stopSequences();
  tween::kill(*h);
  h->setLocalPosition(rest_);
  startSequence(pumping());
}

Sequence AirPump::pumping() {
  SceneObject& h = *handle;
  // With the defaults each half lasts 0.18 s, so a blow takes about 0.72 s.
  const float half = strokeSeconds / 2;
  for (int k = 0; k < strokes; ++k) {
    co_await tween::localMoveY(h, rest_.y - depth, half).ease(Ease::InQuad).finished();
    co_await tween::localMoveY(h, rest_.y, half).ease(Ease::OutBack).finished();
  }
  h.setLocalPosition(rest_);
}
