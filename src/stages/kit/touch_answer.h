#pragma once
// Every touch answers at once: a thing the child presses gives a little
// squash and a sound of its own, whatever its stage rules do with the press.
// Scene content puts it beside a drag or on any pressable prop.

#include "platform/component.h"
#include "platform/math.h"
#include "platform/media/audio_clip.h"
#include "platform/tween/tween.h"

namespace kit {

class TouchAnswer : public platform::Component {
 public:
  platform::ClipRef sound;  // played once on the object's audio source; none: silent
  float squash = 0.12f;     // how far the scale kicks, as a fraction; 0: no squash
  float volume = 0.8f;
  // Sorting orders the picture rises by while held, so a thing carried across
  // the room passes over the others; 0: it stays in its place.
  int lift = 0;

  void start() override;
  void update() override;
  void pointerDown() override;
  void pointerUp() override;

 private:
  void settle();
  bool lifted_ = false;
  platform::TweenHandle squashing_;
  platform::Vec3 rest_;  // the scale the running squash returns to
};

}  // namespace kit
