#pragma once
// The air pump's handle: each blow pushes it down and lets it spring back a
// few times, so the child sees the pump doing the work.

#include "platform/component.h"
#include "platform/math.h"
#include "platform/sequence.h"

class AirPump : public platform::Component {
 public:
  platform::ObjectRef handle;  // the plunger, moved along its local y
  float depth = 0.55f;         // how far a stroke pushes it down
  int strokes = 2;
  float strokeSeconds = 0.36f;  // one stroke, down and up

  void start() override;
  // One blow; a blow while the last one runs starts over from the top.
  void pump();

 private:
  platform::Sequence pumping();

  platform::Vec3 rest_;
};
