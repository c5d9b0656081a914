#pragma once
// The sound device of the window: every voice of the game's audio model is
// a mixer channel playing its clip's file. A clip stays decoded once played,
// within a budget: past it, the clips played longest ago that no channel is
// playing go, and are read again when next played (decoded to the mixer's
// format, a sound takes some thirty times its Ogg file's size). A long clip
// (the party music) is streamed instead: decoded a little at a time as it
// plays, never held whole; one plays at a time, a newer one takes over.
//
// Opening the sound hardware can take a tenth of a second, so the window
// opens it after its first frame is up; what the game plays until then waits
// and starts when the mixer opens (unless it would have ended by then).

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/media/audio_clip.h"
#include "platform/media/audio_device.h"

namespace platform {
class Engine;
}

namespace app {

class SdlContext;

class MixerAudio : public platform::AudioDevice {
 public:
  static constexpr int kChannels = 32;
  // About 36 seconds of the mixer's stereo sound: the music and a stage's sounds.
  static constexpr std::size_t kDecodedBudget = 6u << 20;
  // Clips at least this long are streamed.
  static constexpr double kStreamedSeconds = 8;

  explicit MixerAudio(platform::Engine& engine);
  ~MixerAudio() override;

  // Opens the mixer and starts what waits. False, with one info line, on a
  // machine without a sound device: the game then runs silently.
  bool open(SdlContext& sdl);
  bool isOpen() const { return open_; }

  void play(platform::VoiceId voice, const platform::AudioClip& clip, float volume, bool loop) override;
  void stop(platform::VoiceId voice) override;
  void pause(platform::VoiceId voice) override;
  void resume(platform::VoiceId voice) override;
  void setVolume(platform::VoiceId voice, float volume) override;
  void setMasterVolume(float volume) override;

  // The mixer channel still playing (or holding, paused) this voice; -1 when
  // it has ended or was never heard.
  int channelOf(platform::VoiceId voice) const;
  // Whether this voice is the stream playing (or holding, paused).
  bool isStreaming(platform::VoiceId voice) const;
  // Bytes of decoded sound held, and the most that are kept (for tests).
  std::size_t decodedBytes() const { return decodedBytes_; }
  void setDecodedBudget(std::size_t bytes) { budget_ = bytes; }

 private:
  Mix_Chunk* chunk(const platform::AudioClip& clip);
  // Frees the clips played longest ago, none of them on a channel, until
  // `room` more bytes fit the budget.
  void makeRoom(std::size_t room);
  void applyVolume(int channel);
  void start(platform::VoiceId voice, const platform::AudioClip& clip, float volume, bool loop);
  bool startStream(platform::VoiceId voice, const platform::AudioClip& clip, float volume, bool loop);
  void endStream();

  // A voice asked for before the mixer opened.
  struct Waiting {
    platform::VoiceId voice;
    platform::AudioClip clip;
    float volume;
    bool loop;
    bool paused;
    std::uint64_t askedAt;  // SDL ticks, milliseconds
  };
  Waiting* waiting(platform::VoiceId voice);

  platform::Engine& engine_;
  struct Decoded {
    Mix_Chunk* chunk = nullptr;  // nullptr: unreadable (kept, so it is one error line)
    std::uint64_t lastPlayed = 0;
  };
  std::map<std::string, Decoded> chunks_;  // by asset path
  std::uint64_t plays_ = 0;
  std::size_t decodedBytes_ = 0;
  std::size_t budget_ = kDecodedBudget;
  std::unordered_map<platform::VoiceId, int> channels_;
  std::vector<platform::VoiceId> voiceOnChannel_;
  std::vector<float> volumeOnChannel_;
  std::vector<Waiting> waiting_;
  struct Stream {
    platform::VoiceId voice = 0;
    std::string bytes;  // the file, read by the mixer as it plays
    Mix_Music* music = nullptr;
    float volume = 1;
  } stream_;
  float master_ = 1;
  bool open_ = false;
  bool silent_ = false;  // there is no sound device
};

// Gives the engine's audio model a mixer device, not yet open; nullptr when
// the engine has no audio model.
MixerAudio* installMixerAudio(platform::Engine& engine);

}  // namespace app
