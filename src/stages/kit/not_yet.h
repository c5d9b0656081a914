#pragma once
// A gentle answer for a thing that is not for now: a sleeping tool icon, a
// locked pump, a row that waits its turn. A press gives a small wobble and a
// soft "mm-mm", so the child learns it is asleep instead of thinking the
// game is broken. While a toolkit button on the same object is switched on,
// the thing is awake and the button answers the press instead; the same
// while a touch answer on it is switched on (a tool that can be taken).
//
// The shake is added on top of whatever else turns the thing, frame by frame,
// so a thing that is flying or turning into place when it is pressed still
// lands exactly where its own tweens take it.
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
  void update() override;

  // Whether a press now is one that gets this answer (the thing is asleep).
  bool asleep() const;

 private:
  void turnBy(float degrees);

  double startedAt_ = -1;   // when the shake began; a burst of taps shakes once, not in a pile
  bool shaking_ = false;
  float shown_ = 0;         // the shake's part of the turn drawn last frame
  float drawnZ_ = 0;        // the z angle it left the thing at
};

}  // namespace kit
