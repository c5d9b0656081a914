#pragma once
// The baking stage's controller: the mould and the oven hop into place, the
// oven opens at a press, the knob sets the timer, and when it has run back
// the cake is baked and the oven rattles until it is opened again.

#include "platform/component.h"
#include "platform/sequence.h"
#include "platform/sprites/sprite_library.h"

class BakingScript : public platform::Component {
 public:
  platform::SpriteRef change;  // the baked cake, put on "Layer" when the timer ends

  void start() override;

  void OvenBtn();   // the oven's first press: the door opens for the mould
  void Oven1();     // the oven's second press: out comes the cake
  void Btn();       // the knob: light on, the timer turns forward and runs back
  void Startnob();  // the timer starts running back
  void doneNob();   // the timer is back: the cake is baked
  void next();

 private:
  platform::Sequence opening();
};
