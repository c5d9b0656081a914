#pragma once
// A gentle answer for a thing that is not for now: a sleeping tool icon, a
// locked pump, a row that waits its turn, a packet whose turn has not come.
// A press gives a small head-shake and a soft "mm-mm", so the child learns
// it is asleep instead of thinking the game is broken. The finger then holds
// nothing, so resting on a sleeping thing keeps no other finger from play.
//
// On the thing itself: it is asleep while no toolkit button and no touch
// answer on it is switched on (those answer a press of a thing that is
// awake). The thing needs a collider of its own in the scene: a button that
// starts switched off adds none.
//
// As a stand-in for a thing whose stage switches its box off while it waits
// (`thing` set): the stand-in is a child with a box of its own, nearer the
// camera than the thing's and clear of every trigger area in depth. The
// thing is asleep while its own box is off, and the stand-in's box is on
// exactly then, so a press of the thing when awake reaches the thing. With
// `home` set, it stands in only while the thing hangs under that object: a
// thing the stage has taken elsewhere (into the oven) is left alone there,
// and so is the button in front of which it now lies.
//
// The shake is added on top of whatever else turns the thing, frame by frame,
// so a thing that is flying or turning into place when it is pressed still
// lands exactly where its own tweens take it.

#include "platform/component.h"
#include "platform/media/audio_clip.h"
#include "platform/object.h"

namespace kit {

class NotYet : public platform::Component {
 public:
  platform::ClipRef sound;  // played on the object's audio source; none: only the wobble
  float volume = 0.5f;
  float wobble = 9;           // degrees of the shake about z; 0: none
  platform::ObjectRef thing;  // the thing stood in for; none: this object itself
  platform::ObjectRef home;   // where the thing waits; none: wherever it is

  void start() override;
  void pointerDown() override;
  void update() override;

  // Whether a press now is one that gets this answer (the thing is asleep).
  bool asleep() const;

 private:
  platform::SceneObject& shaken() const;
  void followThing();
  void turnBy(float degrees);

  double startedAt_ = -1;  // when the shake began; a burst of taps shakes once, not in a pile
  bool shaking_ = false;
  float shown_ = 0;   // the shake's part of the turn drawn last frame
  float drawnZ_ = 0;  // the z angle it left the thing at
};

}  // namespace kit
