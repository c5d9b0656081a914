#pragma once
// The seam to the sound hardware. The front end implements it (the window
// with its mixer); a run without one plays nothing, while the model still
// keeps every source's playing state in time.
//
// Voices are numbered by the model and a number is never used twice; a call
// for a voice that has ended (or never started) is ignored. What is heard of
// a voice is its own volume times the master volume, both 0..1.

#include <cstdint>

namespace platform {

struct AudioClip;

using VoiceId = std::uint32_t;  // 0 is no voice

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Starts the clip's file (AudioClip::path, an asset path) from its start.
  virtual void play(VoiceId voice, const AudioClip& clip, float volume, bool loop) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void pause(VoiceId voice) = 0;
  virtual void resume(VoiceId voice) = 0;
  virtual void setVolume(VoiceId voice, float volume) = 0;
  virtual void setMasterVolume(float volume) = 0;
};

}  // namespace platform
