#pragma once
// The bowl answers a finger while the ingredients pour: once something is in
// it, a tap on it (or on the packet pouring over it, whose own box is off
// by then) flicks up a splash of what is inside, with a plop, and the
// pouring stream twinkles; the friend giggles, or licks its lips once there
// is batter. Nothing the bowl's sequences move is touched, so a child who
// taps all through a pour sees the same pour.

#include "platform/component.h"
#include "platform/math.h"

class BowlSplash : public platform::Component {
 public:
  platform::ObjectRef splash;       // its particles and its plop
  platform::ObjectRef sparkle;      // its particles and its twinkle, played on the stream
  platform::ObjectRef batter;       // the stirred batter: seen once the stirring has begun
  platform::Vec3 surface{0, 1, 0};  // the top of what is in the bowl, from the bowl's position
  float halfWidth = 1;              // how far to either side the splash may rise

  void pointerDown() override;
};
