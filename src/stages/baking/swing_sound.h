#pragma once
// A door that creaks as it swings open and thumps as it shuts: it listens to
// its own turn, whoever turns it, and plays on its object's audio source.

#include "platform/component.h"
#include "platform/media/audio_clip.h"

class SwingSound : public platform::Component {
 public:
  platform::ClipRef openSound;
  platform::ClipRef closeSound;
  float volume = 0.9f;

  void update() override;

 private:
  bool open_ = false;
};
