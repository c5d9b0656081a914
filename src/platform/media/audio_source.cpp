/*
 * Passes a component's play, stop and pause requests to the engine's AudioSystem, which owns the
 * voices. voice_ links the source to its clip's voice alone; one-shots are found through their
 * owner, so stop and pause reach them while the queries ignore them. Without an audio system the
 * requests do nothing and the queries answer false or 0.
 */
#include "platform/media/audio_source.h"

#include "platform/engine.h"
#include "platform/media/audio_system.h"

namespace platform {

AudioSystem* AudioSource::system() const { return engine().system<AudioSystem>(); }

void AudioSource::play() {
  AudioSystem* audio = system();
  if (!audio) return;
  if (!clip) {
    engine().log().error(object().path() + ": the audio source has no clip to play");
    return;
  }
  if (!isActiveAndEnabled()) {
    engine().log().error(object().path() + ": cannot play an audio source that is switched off or inactive");
    return;
  }
  // stopVoice writes no Stop event, so a restart shows up as just another Play. One-shots of this
  // source play on.
  if (voice_) audio->stopVoice(voice_);
  voice_ = audio->start(*this, clip, 1, loop, false);
}

void AudioSource::playOneShot(const ClipRef& oneShot, float volumeScale) {
  AudioSystem* audio = system();
  if (!audio) return;
  if (!oneShot) {
    engine().log().error(object().path() + ": a one-shot without a clip");
    return;
  }
  if (!isActiveAndEnabled()) {
    engine().log().error(object().path() + ": cannot play an audio source that is switched off or inactive");
    return;
  }
  // The voice number is dropped on purpose of the link: storing it in voice_ would make isPlaying
  // report the one-shot and lose the clip's own voice.
  audio->start(*this, oneShot, volumeScale, false, true);
}

void AudioSource::stop() {
  if (AudioSystem* audio = system()) audio->stopAll(*this, true);
}

void AudioSource::pause() {
  if (AudioSystem* audio = system()) audio->pauseAll(*this, true);
}

void AudioSource::unPause() {
  if (AudioSystem* audio = system()) audio->pauseAll(*this, false);
}

bool AudioSource::isPlaying() const {
  AudioSystem* audio = voice_ ? system() : nullptr;
  const auto* v = audio ? audio->voice(voice_) : nullptr;
  return v && !v->paused;
}

bool AudioSource::isPaused() const {
  AudioSystem* audio = voice_ ? system() : nullptr;
  const auto* v = audio ? audio->voice(voice_) : nullptr;
  return v && v->paused;
}

double AudioSource::playbackTime() const {
  AudioSystem* audio = voice_ ? system() : nullptr;
  const auto* v = audio ? audio->voice(voice_) : nullptr;
  return v ? v->position : 0.0;
}

void AudioSource::enabled() {
  if (playOnAwake && clip) play();
}

// The voices are gone after this, so enabling the source again can start the clip anew but not
// resume it.
void AudioSource::disabled() { stop(); }

void AudioSource::destroyed() { stop(); }

}  // namespace platform
