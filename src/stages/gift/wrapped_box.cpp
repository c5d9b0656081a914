#include "stages/gift/wrapped_box.h"

#include "platform/engine.h"
#include "platform/media/audio_source.h"
#include "platform/physics/collider.h"
#include "stages/kit/friend_call.h"
#include "stages/kit/touch_answer.h"

using namespace platform;

// The box's size at rest, before any press has grown it.
void WrappedBox::start() {
  if (SceneObject* box = object().parent()) rest_ = box->localScale();
}

void WrappedBox::wrap() {
  if (waiting_) return;
  waiting_ = true;
  auto& collider = object().getComponent<BoxCollider>();
  ownSize_ = collider.size();
  collider.setSize(wrapping);
  if (auto* answer = object().findComponent<kit::TouchAnswer>()) answer->setEnabled(false);
}

void WrappedBox::unwrap() {
  if (!waiting_) return;
  waiting_ = false;
  object().getComponent<BoxCollider>().setSize(ownSize_);
  // The lid sets off from the box at rest.
  jiggling_.kill();
  if (SceneObject* box = object().parent()) box->setLocalScale(rest_);
  if (auto* answer = object().findComponent<kit::TouchAnswer>()) answer->setEnabled(true);
}

void WrappedBox::pointerDown() {
  SceneObject* box = object().parent();
  if (!waiting_ || !box) return;
  // A tap on a jiggling box starts again from the box at rest: a restless
  // finger never leaves it bigger or smaller than it was.
  jiggling_.kill();
  box->setLocalScale(rest_);
  jiggling_ = tween::punchScale(*box, {rest_.x * jiggle, -rest_.y * jiggle, 0}, 0.45f, 6, 0.5f);
  if (auto* rattle = object().findComponent<AudioSource>()) rattle->play();
  kit::tellFriend(engine(), kit::reaction::kWatch);
}
