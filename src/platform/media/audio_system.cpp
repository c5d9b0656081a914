/*
 * Keeps a list of voices, one per sound playing or paused, and passes each change on to the device
 * when there is one. start adds a voice, stopVoice and stopAll remove voices, and advance moves
 * positions on and drops voices that have ended or lost their owner. Nothing is ever asked of the
 * device, so positions and events come out the same without one.
 */
#include "platform/media/audio_system.h"

#include <algorithm>
#include <cmath>

#include "platform/media/audio_source.h"

namespace platform {

namespace {
float clamp01(float v) { return v >= 0 ? std::min(v, 1.0f) : 0.0f; }  // NaN gives 0
}  // namespace

const char* audioEventName(AudioEventKind kind) {
  switch (kind) {
    case AudioEventKind::Play: return "play";
    case AudioEventKind::OneShot: return "oneShot";
    case AudioEventKind::Stop: return "stop";
    case AudioEventKind::Pause: return "pause";
    case AudioEventKind::Resume: return "resume";
    case AudioEventKind::End: return "end";
  }
  return "?";
}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::of(Engine& engine) {
  if (auto* s = engine.system<AudioSystem>()) return *s;
  throw LookupError("the engine has no audio system");
}

void AudioSystem::setGlobalVolume(float volume) {
  globalVolume_ = clamp01(volume);
  if (device_) device_->setMasterVolume(globalVolume_);
}

void AudioSystem::setDevice(std::unique_ptr<AudioDevice> device) {
  device_ = std::move(device);
  // The device has not heard of a volume set before it arrived, so it is told at once.
  if (device_) device_->setMasterVolume(globalVolume_);
}

std::size_t AudioSystem::count(AudioEventKind kind, std::string_view objectPath, std::string_view clip) const {
  return static_cast<std::size_t>(std::count_if(events_.begin(), events_.end(), [&](const AudioEvent& e) {
    return e.kind == kind && (objectPath.empty() || e.object == objectPath) && (clip.empty() || e.clip == clip);
  }));
}

bool AudioSystem::ownedBy(const Voice& v, const AudioSource& owner) { return v.owner.lock().get() == &owner; }

float AudioSystem::voiceVolume(const Voice& v, const AudioSource& owner) {
  return clamp01(owner.volume) * std::max(0.0f, v.volumeScale);
}

void AudioSystem::record(const AudioSource& owner, const AudioClip& clip, AudioEventKind kind, float volume) {
  // At 20000 events the oldest 10000 go in one erase, so the rest are shifted once per 10000
  // events instead of on each new one.
  if (events_.size() >= kMaxEvents) events_.erase(events_.begin(), events_.begin() + kMaxEvents / 2);
  events_.push_back({engine_.clock().time, owner.object().path(), clip.name, kind, volume});
}

// Needs a non-empty clip, as it is dereferenced at once. The returned id is what stopVoice and
// voice take; 0 means that nothing was started.
VoiceId AudioSystem::start(AudioSource& owner, const ClipRef& clip, float volumeScale, bool loop, bool oneShot) {
  if (!clip->playable()) return 0;  // a damaged file: the library has said so once, it plays nothing
  Voice v;
  v.id = nextVoice_++;
  v.owner = owner.weak_from_this();
  v.clip = clip.shared();
  v.volumeScale = volumeScale;
  // advance skips a voice in the frame it started, so that frame's delta is not counted as playing
  // time.
  v.startFrame = engine_.clock().frameCount;
  v.loop = loop;
  v.oneShot = oneShot;
  float volume = voiceVolume(v, owner);
  if (device_) {
    device_->play(v.id, *v.clip, volume, loop);
    // Without a device this stays at -1, which no voice volume equals, so advance sends the volume
    // once a device is there.
    v.sentVolume = volume;
  }
  record(owner, *v.clip, oneShot ? AudioEventKind::OneShot : AudioEventKind::Play, volume);
  voices_.push_back(std::move(v));
  return voices_.back().id;
}

// The pointer goes into voices_, so it holds only until a voice is added or removed.
const AudioSystem::Voice* AudioSystem::voice(VoiceId id) const {
  for (const auto& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

void AudioSystem::stopVoice(VoiceId id) {
  for (auto it = voices_.begin(); it != voices_.end(); ++it)
    if (it->id == id) {
      if (device_) device_->stop(id);
      voices_.erase(it);
      return;
    }
}

void AudioSystem::stopAll(AudioSource& owner, bool recordStops) {
  owner.voice_ = 0;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (ownedBy(v, owner)) {
      if (device_) device_->stop(v.id);
      if (recordStops) record(owner, *v.clip, AudioEventKind::Stop, voiceVolume(v, owner));
      continue;
    }
    // Closes the gaps in place and keeps the voices in order; the test avoids moving a voice onto
    // itself.
    if (kept != i) voices_[kept] = std::move(v);
    ++kept;
  }
  voices_.resize(kept);
}

void AudioSystem::pauseAll(AudioSource& owner, bool paused) {
  for (auto& v : voices_) {
    // Voices already in the wanted state are skipped, so a second pause sends nothing and records
    // no event.
    if (v.paused == paused || !ownedBy(v, owner)) continue;
    v.paused = paused;
    if (device_) paused ? device_->pause(v.id) : device_->resume(v.id);
    record(owner, *v.clip, paused ? AudioEventKind::Pause : AudioEventKind::Resume, voiceVolume(v, owner));
  }
}

void AudioSystem::advance(Engine& engine) {
  // Sound runs on real time: a time scale of 0 does not hold the speakers.
  const Clock& clock = engine.clock();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    auto ownerPtr = v.owner.lock();
    // The cast holds because voices are made only in start, which takes an AudioSource.
    auto* owner = static_cast<AudioSource*>(ownerPtr.get());
    bool keep = owner && !owner->removed();
    if (keep && !v.paused && v.startFrame != clock.frameCount) {
      v.position += clock.realDeltaTime;
      double length = v.clip->duration();
      if (v.loop) {
        // Keeps the overshoot: a 2 s loop that reaches 2.1 s goes on from 0.1 s.
        v.position = std::fmod(v.position, length);
      } else if (v.position + 1e-9 >= length) {
        record(*owner, *v.clip, AudioEventKind::End, voiceVolume(v, *owner));
        // The ids are compared because a one-shot that ends must not clear the voice of a clip
        // still playing on the same source.
        if (owner->voice_ == v.id) owner->voice_ = 0;
        keep = false;
      }
    }
    if (!keep) {
      if (device_) device_->stop(v.id);
      continue;
    }
    if (device_) {
      float volume = voiceVolume(v, *owner);
      if (volume != v.sentVolume) {
        device_->setVolume(v.id, volume);
        v.sentVolume = volume;
      }
    }
    if (kept != i) voices_[kept] = std::move(v);
    ++kept;
  }
  voices_.resize(kept);
}

}  // namespace platform
