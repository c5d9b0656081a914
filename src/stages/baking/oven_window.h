#pragma once
// The oven's window while the cake bakes: the batter rises in its tin over
// the whole bake, and a tap on the glass turns the lamp up for a peek (the
// window glows, a click) while the friend looks on. The window takes taps
// only from the knob's press to the end of the timer; the bake's own steps
// run the same whether the child peeks or not.

#include "platform/component.h"
#include "platform/media/audio_clip.h"

class OvenWindow : public platform::Component {
 public:
  platform::ObjectRef rising;  // the batter's dome in the mould, grown over the bake
  platform::ObjectRef glow;    // the lamp turned up: a picture over the window, clear at rest
  platform::ClipRef click;     // played on this object's audio source
  float glowAlpha = 0.85f;
  float peekSeconds = 1.2f;  // how long the lamp stays up

  void start() override;
  void update() override;
  void pointerDown() override;

  // The knob is pressed: the batter rises over `seconds` and the window takes taps.
  void bake(float seconds);
  // The timer is back: the cake has its baked look, and the window rests.
  void baked();

 private:
  void setTaking(bool on);

  double lampUpUntil_ = -1;  // game time; each peek starts the lamp's time afresh
};
