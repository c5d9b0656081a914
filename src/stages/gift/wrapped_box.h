#pragma once
// A box tapped open waits a few seconds for its lid to fly off. Tapped again
// meanwhile, it answers: a jiggle and a rattle of its own, and the friend
// turns to look; the box's opening goes on as it would have (a jiggle ends
// as the lid flies off).
//
// It sits on the present inside the box, whose collider reaches over the
// whole box while the box waits: a finger on the box then holds the present
// already, and takes it up the moment it is free. The present's own touch
// answer waits for the lid to go.

#include "platform/component.h"
#include "platform/math.h"
#include "platform/tween/tween.h"

class WrappedBox : public platform::Component {
 public:
  platform::Vec3 wrapping{2.3f, 1.8f, 0.2f};  // the collider's size while the box waits: the box's own
  float jiggle = 0.12f;                       // how far the box's scale kicks, as a fraction

  void start() override;
  void pointerDown() override;

  // The box was opened: it waits for its lid to fly off.
  void wrap();
  // The lid flies off.
  void unwrap();
  bool waiting() const { return waiting_; }

 private:
  bool waiting_ = false;
  platform::Vec3 ownSize_;  // the present's collider, out of its box
  platform::Vec3 rest_;     // the box's scale, which every jiggle returns to
  platform::TweenHandle jiggling_;
};
