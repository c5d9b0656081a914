/*
 * Plays the game's voices through SDL_mixer: long clips as the single music stream, the others as
 * decoded chunks on channels. Until open() succeeds, play() only queues requests, and stop, pause,
 * resume and setVolume edit that queue; open() then starts what is left. start() tries the stream
 * first where the clip is long enough and falls back to chunk(), which finds the decoded sound or
 * reads it and has makeRoom() free idle ones. Two tables link voices and channels, and channelOf()
 * checks one against the other, so a reused channel is not taken for its former voice.
 */
#include "app/window/mixer_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/window/sdl_context.h"
#include "platform/engine.h"
#include "platform/media/audio_system.h"

namespace app {

namespace {
// Clamps before scaling, so an out-of-range volume still lands in the mixer's 0 to 128: 0.3 gives
// 38.4, rounded to 38, and 1.7 gives 128.
int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

MixerAudio::MixerAudio(platform::Engine& engine) : engine_(engine) {}

MixerAudio::~MixerAudio() {
  // Stream and channels are halted before anything is freed, since the mixer reads the chunks
  // while they play.
  endStream();
  if (open_) Mix_HaltChannel(-1);
  for (auto& [path, decoded] : chunks_)
    if (decoded.chunk) Mix_FreeChunk(decoded.chunk);
}

bool MixerAudio::open(SdlContext& sdl) {
  // Only the first call does the work; later ones return its outcome, so a machine without sound
  // logs one line.
  if (open_ || silent_) return open_;
  std::string reason;
  if (!sdl.startAudio(reason)) {
    engine_.log().info("no sound device (" + reason + "): the game runs silently");
    silent_ = true;
    // Nothing will ever play these, and with silent_ set play() stops adding more.
    waiting_.clear();
    return false;
  }
  int channels = Mix_AllocateChannels(kChannels);
  voiceOnChannel_.assign(static_cast<std::size_t>(channels), 0);
  volumeOnChannel_.assign(static_cast<std::size_t>(channels), 1);
  // Set before the queue is started: channelOf() answers -1 while this is false, and the pause()
  // below would then miss its channel.
  open_ = true;
  const std::uint64_t now = SDL_GetTicks64();
  for (const Waiting& w : waiting_) {
    double waited = static_cast<double>(now - w.askedAt) / 1000.0;
    // A 2 second sound asked for 2.5 seconds ago is over and is dropped. A loop has no end, so it
    // starts however long it waited; what does start begins at its beginning.
    if (!w.loop && waited >= w.clip.duration()) continue;
    start(w.voice, w.clip, w.volume, w.loop);
    if (w.paused) pause(w.voice);
  }
  waiting_.clear();
  return true;
}

// The pointer goes into waiting_, so it holds only until that vector next changes.
MixerAudio::Waiting* MixerAudio::waiting(platform::VoiceId voice) {
  for (Waiting& w : waiting_)
    if (w.voice == voice) return &w;
  return nullptr;
}

Mix_Chunk* MixerAudio::chunk(const platform::AudioClip& clip) {
  auto it = chunks_.find(clip.path);
  if (it != chunks_.end()) {
    // plays_ is a running count, not a time: the higher number is the more recent play, which is
    // the order makeRoom() evicts by.
    it->second.lastPlayed = ++plays_;
    return it->second.chunk;
  }
  Mix_Chunk* loaded = nullptr;
  if (auto bytes = engine_.readAsset(clip.path)) {
    // The stream only points into bytes, which is enough here because the whole file is decoded
    // before bytes goes out of scope. The 1 passed to the loader makes it close rw.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    loaded = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!loaded) engine_.log().error("cannot play the sound '" + clip.name + "': " + sdlError());
  } else {
    engine_.log().error("cannot read the sound '" + clip.name + "' from " + clip.path);
  }
  if (loaded) {
    // Room is made before the new clip enters chunks_, so it cannot be chosen for eviction itself.
    // Its size is the decoded length, not the file's.
    makeRoom(loaded->alen);
    decodedBytes_ += loaded->alen;
  }
  // A failed load is stored too, as nullptr, so later plays return at the lookup above without
  // reading the file again.
  chunks_[clip.path] = {loaded, ++plays_};
  return loaded;
}

void MixerAudio::makeRoom(std::size_t room) {
  // With a 6 MiB budget, 5 MiB held and 2 MiB coming, clips go one by one until at most 4 MiB is
  // held. Each round searches again for the least recently played idle clip.
  while (decodedBytes_ + room > budget_) {
    auto oldest = chunks_.end();
    for (auto it = chunks_.begin(); it != chunks_.end(); ++it) {
      Mix_Chunk* c = it->second.chunk;
      // Entries without a chunk are passed over: they hold no bytes, and erasing them would forget
      // the failure.
      if (!c || (oldest != chunks_.end() && it->second.lastPlayed >= oldest->second.lastPlayed)) continue;
      bool playing = false;  // a paused channel still holds its chunk
      for (int ch = 0; ch < static_cast<int>(voiceOnChannel_.size()) && !playing; ++ch)
        playing = Mix_Playing(ch) && Mix_GetChunk(ch) == c;
      if (!playing) oldest = it;
    }
    if (oldest == chunks_.end()) return;  // all of it is playing: over budget until some ends
    decodedBytes_ -= oldest->second.chunk->alen;
    Mix_FreeChunk(oldest->second.chunk);
    chunks_.erase(oldest);
  }
}

int MixerAudio::channelOf(platform::VoiceId voice) const {
  if (!open_) return -1;
  auto it = channels_.find(voice);
  if (it == channels_.end()) return -1;
  int ch = it->second;
  // A channel that finished may since carry another voice.
  if (voiceOnChannel_[static_cast<std::size_t>(ch)] != voice || !Mix_Playing(ch)) return -1;
  return ch;
}

void MixerAudio::applyVolume(int channel) {
  // The voice's own volume is kept apart from the master, so either can change without losing the
  // other: 0.5 under a master of 0.5 sets 32 of 128.
  Mix_Volume(channel, mixerVolume(volumeOnChannel_[static_cast<std::size_t>(channel)] * master_));
}

bool MixerAudio::isStreaming(platform::VoiceId voice) const {
  // An idle stream has voice 0, so 0 is ruled out first. The mixer counts paused music as playing.
  return open_ && voice != 0 && stream_.voice == voice && Mix_PlayingMusic();
}

void MixerAudio::endStream() {
  if (!stream_.music) return;
  // The music is freed before stream_ is reset, because it still reads from stream_.bytes until
  // then.
  Mix_HaltMusic();
  Mix_FreeMusic(stream_.music);
  stream_ = {};
}

bool MixerAudio::startStream(platform::VoiceId voice, const platform::AudioClip& clip, float volume, bool loop) {
  auto bytes = engine_.readAsset(clip.path);
  if (!bytes) return false;  // chunk() says why, once
  // Must come before the new bytes are stored, as it empties stream_ while an older stream is
  // there.
  endStream();
  // Unlike a chunk's, these bytes stay in a member, since the mixer goes on reading them during
  // playback.
  stream_.bytes = std::move(*bytes);
  SDL_RWops* rw = SDL_RWFromConstMem(stream_.bytes.data(), static_cast<int>(stream_.bytes.size()));
  stream_.music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
  if (!stream_.music || Mix_PlayMusic(stream_.music, loop ? -1 : 0) != 0) {
    endStream();
    // endStream() returns early when no music was loaded, so the bytes are released here for that
    // case.
    stream_.bytes.clear();
    return false;  // a mixer that cannot stream this file decodes it whole
  }
  stream_.voice = voice;
  stream_.volume = volume;
  Mix_VolumeMusic(mixerVolume(volume * master_));
  return true;
}

void MixerAudio::start(platform::VoiceId voice, const platform::AudioClip& clip, float volume, bool loop) {
  // A long clip that cannot be streamed goes on below as an ordinary chunk.
  if (clip.duration() >= kStreamedSeconds && startStream(voice, clip, volume, loop)) return;
  Mix_Chunk* c = chunk(clip);
  if (!c) return;
  // Forget voices whose channels went quiet, so the table stays small.
  for (auto it = channels_.begin(); it != channels_.end();)
    it = channelOf(it->first) < 0 ? channels_.erase(it) : std::next(it);
  int ch = Mix_GroupAvailable(-1);
  if (ch < 0) ch = Mix_GroupOldest(-1);  // every channel busy: the oldest sound gives way
  if (ch < 0) return;
  // Muted until it is on its channel, so no sample plays at the channel's old volume.
  Mix_Volume(ch, 0);
  ch = Mix_PlayChannel(ch, c, loop ? -1 : 0);
  if (ch < 0) return;
  // Overwriting the channel's voice is what ends a displaced one: its entry in channels_ may
  // remain, but channelOf() now sees the mismatch.
  voiceOnChannel_[static_cast<std::size_t>(ch)] = voice;
  volumeOnChannel_[static_cast<std::size_t>(ch)] = volume;
  channels_[voice] = ch;
  applyVolume(ch);
}

void MixerAudio::play(platform::VoiceId voice, const platform::AudioClip& clip, float volume, bool loop) {
  if (open_)
    start(voice, clip, volume, loop);
  else if (!silent_)
    waiting_.push_back({voice, clip, volume, loop, false, SDL_GetTicks64()});
}

void MixerAudio::stop(platform::VoiceId voice) {
  if (!open_) {
    waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(), [&](const Waiting& w) { return w.voice == voice; }),
                   waiting_.end());
    return;
  }
  // Streamed voices have no channel, so both places are tried; a voice that already ended matches
  // neither and nothing happens.
  if (voice == stream_.voice) endStream();
  if (int ch = channelOf(voice); ch >= 0) Mix_HaltChannel(ch);
  channels_.erase(voice);
}

void MixerAudio::pause(platform::VoiceId voice) {
  // Before the mixer opens only the queued entry is marked, and open() applies the mark once the
  // voice has started.
  if (Waiting* w = waiting(voice)) w->paused = true;
  if (isStreaming(voice)) Mix_PauseMusic();
  if (int ch = channelOf(voice); ch >= 0) Mix_Pause(ch);
}

void MixerAudio::resume(platform::VoiceId voice) {
  if (Waiting* w = waiting(voice)) w->paused = false;
  if (isStreaming(voice)) Mix_ResumeMusic();
  if (int ch = channelOf(voice); ch >= 0) Mix_Resume(ch);
}

void MixerAudio::setVolume(platform::VoiceId voice, float volume) {
  if (Waiting* w = waiting(voice)) w->volume = volume;
  if (isStreaming(voice)) {
    stream_.volume = volume;
    Mix_VolumeMusic(mixerVolume(volume * master_));
  }
  int ch = channelOf(voice);
  if (ch < 0) return;
  volumeOnChannel_[static_cast<std::size_t>(ch)] = volume;
  applyVolume(ch);
}

void MixerAudio::setMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
  if (!open_) return;
  // Sets the stream's own volume again, unchanged, just to have it multiplied by the new master.
  if (stream_.music) setVolume(stream_.voice, stream_.volume);
  for (int ch = 0; ch < static_cast<int>(voiceOnChannel_.size()); ++ch) applyVolume(ch);
}

MixerAudio* installMixerAudio(platform::Engine& engine) {
  auto* audio = engine.system<platform::AudioSystem>();
  if (!audio) return nullptr;
  auto device = std::make_unique<MixerAudio>(engine);
  // The plain pointer is taken before ownership moves to the audio system, and is valid only as
  // long as that keeps the device.
  MixerAudio* mixer = device.get();
  audio->setDevice(std::move(device));  // hands it the global volume
  return mixer;
}

}  // namespace app
