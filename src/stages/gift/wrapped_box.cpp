#include "stages/gift/wrapped_box.h"

#include "platform/engine.h"
#include "platform/media/audio_source.h"
#include "platform/physics/collider.h"
#include "stages/kit/friend_call.h"
#include "stages/kit/touch_answer.h"

using namespace platform;

void WrappedBox::setWaiting(bool waiting) {
  if (waiting == waiting_) return;
  waiting_ = waiting;
  auto& collider = object().getComponent<BoxCollider>();
  SceneObject* box = object().parent();
  if (waiting) {
    ownSize_ = collider.size();
    collider.setSize(wrapping);
    if (box) rest_ = box->localScale();
  } else {
    collider.setSize(ownSize_);
    // Out of its box, the present is carried in the box's space: the box holds still for it.
    jiggling_.kill();
    if (box) box->setLocalScale(rest_);
  }
  if (auto* answer = object().findComponent<kit::TouchAnswer>()) answer->setEnabled(!waiting);
}

void WrappedBox::pointerDown() {
  SceneObject* box = object().parent();
  if (!waiting_ || !box) return;
  // A tap on a jiggling box starts the jiggle again from the box at rest, so
  // a restless finger never leaves it bigger or smaller than it was.
  jiggling_.kill();
  box->setLocalScale(rest_);
  jiggling_ = tween::punchScale(*box, {rest_.x * jiggle, -rest_.y * jiggle, 0}, 0.45f, 6, 0.5f);
  if (auto* rattle = object().findComponent<AudioSource>()) rattle->play();
  kit::tellFriend(engine(), kit::reaction::kWatch);
}
