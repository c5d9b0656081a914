#pragma once
// The sound device of the window: every voice of the game's audio model is
// a mixer channel playing its clip's WAV file, loaded once per clip.

#include <SDL_mixer.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/media/audio_device.h"

namespace platform {
class Engine;
}

namespace app {

class MixerAudio : public platform::AudioDevice {
 public:
  static constexpr int kChannels = 32;

  // The mixer must be open (SdlContext::startAudio).
  explicit MixerAudio(platform::Engine& engine);
  ~MixerAudio() override;

  void play(platform::VoiceId voice, const platform::AudioClip& clip, float volume, bool loop) override;
  void stop(platform::VoiceId voice) override;
  void pause(platform::VoiceId voice) override;
  void resume(platform::VoiceId voice) override;
  void setVolume(platform::VoiceId voice, float volume) override;
  void setMasterVolume(float volume) override;

  // The mixer channel still playing (or holding, paused) this voice; -1 when
  // it has ended or was never heard.
  int channelOf(platform::VoiceId voice) const;

 private:
  Mix_Chunk* chunk(const platform::AudioClip& clip);
  void applyVolume(int channel);

  platform::Engine& engine_;
  std::map<std::string, Mix_Chunk*> chunks_;  // by asset path; nullptr: unreadable
  std::unordered_map<platform::VoiceId, int> channels_;
  std::vector<platform::VoiceId> voiceOnChannel_;
  std::vector<float> volumeOnChannel_;
  float master_ = 1;
};

// Opens the mixer and gives the engine's audio model a device; without a
// sound device says so in one info line and leaves the game silent.
class SdlContext;
void installMixerAudio(platform::Engine& engine, SdlContext& sdl);

}  // namespace app
