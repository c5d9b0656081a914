#pragma once
// The tub answers the child's finger: a tap on it splashes the bath water up
// at its rim, above where the finger pressed (drops, bubbles and a slosh),
// and the friend giggles. It is what the child looks at while a tool hops in
// from the side and at every other moment; it moves nothing the stage moves.

#include "platform/component.h"

class TubSplash : public platform::Component {
 public:
  platform::ObjectRef splash;  // its particles and its sound
  float rimY = 0.4f;           // the water's top, in world y

  void pointerDown() override;
};
