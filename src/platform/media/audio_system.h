#pragma once
// Plays the audio sources: keeps each voice's time, ends voices whose clip
// has run out, and holds the one global volume that scales every source at
// once (the sound switch of the menus mutes the game through it). It lasts
// for the whole run, so the global volume stays as set across scene loads.
//
// Every play, stop and end is written down as an AudioEvent, so tests and
// headless runs can see what was heard.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/media/audio_clip.h"
#include "platform/media/audio_device.h"

namespace platform {

class AudioSource;

enum class AudioEventKind { Play, OneShot, Stop, Pause, Resume, End };
const char* audioEventName(AudioEventKind kind);  // "play", "oneShot", "stop", ...

struct AudioEvent {
  double time = 0;     // game time
  std::string object;  // path of the source's object
  std::string clip;
  AudioEventKind kind = AudioEventKind::Play;
  float volume = 0;  // the voice's own volume (before the global volume)
};

class AudioSystem : public EngineSystem {
 public:
  explicit AudioSystem(Engine& engine) : engine_(engine) {}
  ~AudioSystem() override;

  // Throws LookupError when the engine has no audio system.
  static AudioSystem& of(Engine& engine);

  // 0..1 (values outside are clamped).
  float globalVolume() const { return globalVolume_; }
  void setGlobalVolume(float volume);

  // The front end's device; nullptr: nothing is heard.
  void setDevice(std::unique_ptr<AudioDevice> device);
  AudioDevice* device() const { return device_.get(); }

  const std::vector<AudioEvent>& events() const { return events_; }
  // Events of one kind on one object path ("" for any), for tests.
  std::size_t count(AudioEventKind kind, std::string_view objectPath = {}, std::string_view clip = {}) const;
  void clearEvents() { events_.clear(); }
  // Voices playing or paused now (clips and one-shots).
  std::size_t voiceCount() const { return voices_.size(); }

  void advance(Engine&) override;

 private:
  friend class AudioSource;

  struct Voice {
    VoiceId id = 0;
    std::weak_ptr<Component> owner;  // an AudioSource
    std::shared_ptr<const AudioClip> clip;
    double position = 0;
    float volumeScale = 1;
    float sentVolume = -1;
    long long startFrame = 0;
    bool loop = false;
    bool paused = false;
    bool oneShot = false;
  };

  VoiceId start(AudioSource& owner, const ClipRef& clip, float volumeScale, bool loop, bool oneShot);
  // Ends a voice without an event (a clip started again).
  void stopVoice(VoiceId id);
  void stopAll(AudioSource& owner, bool record);
  void pauseAll(AudioSource& owner, bool paused);
  const Voice* voice(VoiceId id) const;
  void record(const AudioSource& owner, const AudioClip& clip, AudioEventKind kind, float volume);
  static float voiceVolume(const Voice& v, const AudioSource& owner);
  static bool ownedBy(const Voice& v, const AudioSource& owner);

  static constexpr std::size_t kMaxEvents = 20000;  // the oldest half goes when full

  Engine& engine_;
  std::unique_ptr<AudioDevice> device_;
  float globalVolume_ = 1;
  VoiceId nextVoice_ = 1;
  std::vector<Voice> voices_;
  std::vector<AudioEvent> events_;
};

}  // namespace platform
