#pragma once
// A gentle answer for a thing that is not for now: a sleeping tool icon, a
// locked pump, a row that waits its turn. A press gives a small wobble and a
// soft "mm-mm", so the child learns it is asleep instead of thinking the
// game is broken. While a toolkit button on the same object is switched on,
// the thing is awake and the button answers the press instead.
//
// The thing needs a collider of its own in the scene: a button that starts
// switched off adds none.

#include "platform/component.h"
#include "platform/media/audio_clip.h"

namespace kit {

class NotYet : public platform::Component {
 public:
  platform::ClipRef sound;  // played on the object's audio source; none: only the wobble
  float volume = 0.5f;
  float wobble = 9;         // degrees of the shake about z; 0: none

  void pointerDown() override;

  // Whether a press now is one that gets this answer (the thing is asleep).
  bool asleep() const;

 private:
  double quietUntil_ = -1;  // a burst of taps wobbles once, not in a pile
};

}  // namespace kit
