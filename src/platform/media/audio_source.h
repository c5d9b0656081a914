#pragma once
// A sound on a scene object: one clip played from its start, looping or
// not, plus any number of one-shots laid on top. Switching the component off
// or deactivating its object stops everything it plays; with playOnAwake it
// starts its clip each time it becomes enabled in an active object.
//
// The game clock's time scale does not touch sound: playing time runs on
// real time, as the speakers do.

#include "platform/component.h"
#include "platform/media/audio_clip.h"
#include "platform/media/audio_device.h"

namespace platform {

class AudioSystem;

class AudioSource : public Component {
 public:
  ClipRef clip;
  float volume = 1;  // 0..1; a change reaches what is playing on the next frame
  bool loop = false;
  bool playOnAwake = false;

  // From the start; a clip already playing starts over.
  void play();
  // Once, on top of whatever plays, at volume * volumeScale.
  void playOneShot(const ClipRef& oneShot, float volumeScale = 1);
  // Stop, pause and unPause act on the clip and the one-shots alike.
  void stop();
  void pause();
  void unPause();
  // The clip (not a one-shot) is playing and not paused.
  bool isPlaying() const;
  bool isPaused() const;
  // Seconds into the clip; 0 when it is not playing.
  double playbackTime() const;

  // Named operations for scene content and messages: Play, Stop, Pause, UnPause.
  void enabled() override;
  void disabled() override;
  void destroyed() override;

 private:
  friend class AudioSystem;
  AudioSystem* system() const;

  VoiceId voice_ = 0;  // the clip's voice while it plays or is paused
};

}  // namespace platform
