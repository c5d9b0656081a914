/*
 * Follows sounds from WAV files in memory, through the clip library and the audio sources, to the
 * voices of the audio system. The library loads clips by file stem and reports damaged ones. A
 * source starts a voice for its clip and further voices for one-shots. The system advances them
 * frame by frame, keeps a list of events and passes orders to a device. Most checks read the event
 * list or the voice count; a fake device stands in where the orders themselves matter.
 */
#include "platform/media/audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "support/probe.h"
#include "wav_maker.h"

using namespace platform;
using media_test::makeWavSeconds;
using testing_support::TestGame;

namespace {

// Records what the model asks of the hardware.
struct FakeDevice : AudioDevice {
  std::vector<std::string> calls;
  // Sorted by voice id. The volume test reads the first entry as the clip and the last as the
  // one-shot, which relies on later voices getting higher ids.
  std::map<VoiceId, float> volumes;
  // Starts outside the 0 to 1 range, so a master volume that was never sent cannot pass for a real
  // one.
  float master = -1;

  void play(VoiceId v, const AudioClip& clip, float volume, bool loop) override {
    calls.push_back("play " + clip.path + (loop ? " loop" : ""));
    volumes[v] = volume;
  }
  void stop(VoiceId v) override {
    calls.push_back("stop");
    // Dropping the entry means a stopped voice no longer shows up in the map.
    volumes.erase(v);
  }
  void pause(VoiceId) override { calls.push_back("pause"); }
  void resume(VoiceId) override { calls.push_back("resume"); }
  void setVolume(VoiceId v, float volume) override { volumes[v] = volume; }
  void setMasterVolume(float volume) override { master = volume; }
};

// Half a second of "beep", two of "tune", and one source "Speaker" with the beep.
struct AudioGame : TestGame {
  AudioSystem& audio = AudioSystem::of(engine);

  // The extra fields are pasted in right after the clip's value, so a non-empty text must begin
  // with a comma. The sound files are stored before the scene is loaded, because a scene naming an
  // unknown clip is refused.
  explicit AudioGame(const std::string& sourceFields = "") {
    files["sounds/beep.wav"] = makeWavSeconds(0.5);
    files["sounds/tune.wav"] = makeWavSeconds(2.0);
    std::string scene = R"({"objects": [{"name": "Speaker", "components": [
        {"type": "AudioSource", "clip": "beep")" +
                        sourceFields + R"(}]}]})";
    EXPECT_TRUE(load(scene)) << lastError();
  }
  AudioSource& speaker() { return engine.require("Speaker").getComponent<AudioSource>(); }
  // An unknown name throws LookupError here instead of giving an empty clip.
  ClipRef clip(const char* name) { return engine.system<AudioLibrary>()->require(name); }
  // Seconds of game time in 0.1 s frames.
  void seconds(double s) { frames(static_cast<int>(s * 10 + 0.5), 0.1f); }
};

TEST(AudioLibrary, KnowsEveryWavByItsStemAndRefusesDamagedOnes) {
  TestGame g;
  g.files["sounds/click_a01.wav"] = makeWavSeconds(0.25);
  g.files["sounds/voice/Amazing.WAV"] = makeWavSeconds(1);
  g.files["sounds/README.md"] = "# not a sound";
  // The header still promises a full second of samples, 2000 bytes, but only 100 bytes of the file
  // are left.
  g.files["sounds/broken.wav"] = makeWavSeconds(1).substr(0, 100);
  auto& library = *g.engine.system<AudioLibrary>();

  ClipRef click = library.find("click_a01");
  ASSERT_TRUE(click);
  EXPECT_EQ(click->path, "sounds/click_a01.wav");
  EXPECT_DOUBLE_EQ(click->duration(), 0.25);
  EXPECT_TRUE(library.find("Amazing"));
  // Only the two sound clips count; the text file and the broken one are left out. The clip in a
  // subfolder with a capital extension is in.
  EXPECT_EQ(library.clips().size(), 2u);

  EXPECT_FALSE(library.find("broken"));
  EXPECT_NE(library.problem("broken").find("truncated"), std::string::npos);
  EXPECT_NE(g.lastError().find("sounds/broken.wav"), std::string::npos);
  EXPECT_EQ(g.engine.log().errorCount(), 1u);
  EXPECT_THROW(library.require("missing"), LookupError);
}

// Counts error lines only, so the same text logged at another level does not disturb the result.
std::size_t linesNaming(const Log& log, const std::string& part) {
  return static_cast<std::size_t>(std::count_if(log.lines().begin(), log.lines().end(), [&](const LogLine& l) {
    return l.level == LogLevel::Error && l.text.find(part) != std::string::npos;
  }));
}

TEST(AudioLibrary, ASceneNamingAnUnknownClipIsRefusedButADamagedOneLoadsAndPlaysNothing) {
  TestGame g;
  auto device = std::make_unique<FakeDevice>();
  // Moving the unique_ptr hands over ownership but leaves the device where it is, so this
  // reference goes on working afterwards.
  FakeDevice& heard = *device;
  AudioSystem::of(g.engine).setDevice(std::move(device));
  g.files["sounds/beep.wav"] = makeWavSeconds(0.5);
  g.files["sounds/broken.wav"] = "RIFF";
  // A printf pattern with a single gap for the clip's name. Filled in, it is roughly 100
  // characters, well within the 256-byte buffer below; snprintf would cut a longer one off.
  const char* scene = R"({"objects": [{"name": "Speaker", "components": [
      {"type": "AudioSource", "clip": "%s"}]}]})";
  char text[256];
  // A name with no file is a typo in the scene.
  std::snprintf(text, sizeof text, scene, "beeep");
  EXPECT_FALSE(g.load(text));
  EXPECT_NE(g.lastError().find("unknown sound clip 'beeep'"), std::string::npos) << g.lastError();
  EXPECT_NE(g.lastError().find("Speaker"), std::string::npos) << g.lastError();
  // A refused scene leaves nothing behind, not even the object that held the bad name.
  EXPECT_EQ(g.engine.find("Speaker"), nullptr);
  // A file that is there but damaged: the scene loads, and plays nothing.
  std::snprintf(text, sizeof text, scene, "broken");
  ASSERT_TRUE(g.load(text)) << g.lastError();
  AudioSource& speaker = g.engine.require("Speaker").getComponent<AudioSource>();
  // Several rounds of both ways to play, so that an error logged per attempt would show up in the
  // count below.
  for (int i = 0; i < 3; ++i) {
    speaker.play();
    speaker.playOneShot(speaker.clip);
    g.frames(5);
  }
  EXPECT_FALSE(speaker.isPlaying());
  EXPECT_TRUE(heard.calls.empty());
  EXPECT_TRUE(AudioSystem::of(g.engine).events().empty());
  // One line named the file, once, however often it was played.
  EXPECT_EQ(linesNaming(g.engine.log(), "sounds/broken.wav"), 1u);
  EXPECT_EQ(g.engine.log().errorCount(), 2u);  // that line and the typo's
  std::snprintf(text, sizeof text, scene, "beep");
  ASSERT_TRUE(g.load(text)) << g.lastError();
  g.engine.require("Speaker").getComponent<AudioSource>().play();
  // The same device does hear a good clip, which proves that the empty list above was not due to a
  // device that was never connected.
  EXPECT_EQ(heard.calls, (std::vector<std::string>{"play sounds/beep.wav"}));
}

TEST(AudioLibrary, SoundsPastTheBoundsAreDamagedAndTheLongestRealOnePlays) {
  using media_test::makeWav;
  using media_test::WavShape;
  // Each case breaks one bound only. The heavy file has 4 bytes per frame: 2,200,000 frames make
  // 8,800,000 bytes plus a 44-byte header, yet it lasts only about 46 s. The endless one has
  // 700,000 one-byte frames at 1000 per second: 700 s, but under 1 MB.
  struct Case {
    const char* name;
    std::string bytes;
    const char* why;
  };
  // The game's own sounds last seconds and weigh under 50 KB.
  const Case cases[] = {
      {"heavy", makeWav(WavShape{2, 48000, 16, 1, 2'200'000}), "a file of 8800044 bytes"},
      {"endless", makeWav(WavShape{1, 1000, 8, 1, 700'000}), "it would last 700 s"},
  };
  for (const Case& c : cases) {
    TestGame g;
    const std::string path = std::string("sounds/") + c.name + ".wav";
    g.files[path] = c.bytes;
    auto& library = *g.engine.system<AudioLibrary>();
    EXPECT_FALSE(library.find(c.name)) << c.name;
    // find() gives nothing for a damaged file, while named() still returns an entry marked as not
    // playable. That is how a scene can tell a damaged sound from a misspelt one.
    ASSERT_TRUE(library.named(c.name)) << c.name;
    EXPECT_FALSE(library.named(c.name)->playable()) << c.name;
    EXPECT_EQ(linesNaming(g.engine.log(), path + ": not a usable sound (" + c.why), 1u) << g.lastError();
    EXPECT_EQ(g.engine.log().errorCount(), 1u);
  }
  TestGame g;
  // 500,000 frames at 1000 per second last 500 s, which is still accepted.
  g.files["sounds/song.wav"] = makeWav(WavShape{1, 1000, 8, 1, 500'000});
  EXPECT_TRUE(g.engine.system<AudioLibrary>()->find("song"));
  EXPECT_EQ(g.engine.log().errorCount(), 0u) << g.lastError();
}

TEST(AudioSource, PlaysForTheClipsDurationThenEnds) {
  AudioGame g;
  AudioSource& s = g.speaker();
  EXPECT_FALSE(s.isPlaying());
  s.play();
  EXPECT_TRUE(s.isPlaying());
  g.seconds(0.4);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.playbackTime(), 0.4, 1e-6);
  // The fifth frame brings the total to 0.5 s, the length of the clip, and the voice is dropped.
  g.seconds(0.1);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(g.audio.count(AudioEventKind::Play, "Speaker", "beep"), 1u);
  EXPECT_EQ(g.audio.count(AudioEventKind::End, "Speaker", "beep"), 1u);
  EXPECT_EQ(g.audio.voiceCount(), 0u);

  // Playing again starts from the beginning, even mid-way.
  s.play();
  g.seconds(0.3);
  s.play();
  EXPECT_DOUBLE_EQ(s.playbackTime(), 0.0);
  // 0.7 s have passed since the first play but only 0.4 s since the restart, so the clip is still
  // going. The restart replaced the old voice, hence a count of one.
  g.seconds(0.4);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(g.audio.voiceCount(), 1u);
}

TEST(AudioSource, ALoopPlaysUntilStopped) {
  AudioGame g(R"(, "loop": true)");
  AudioSource& s = g.speaker();
  s.play();
  g.seconds(1.7);
  EXPECT_TRUE(s.isPlaying());
  // 1.7 s is three full passes of 0.5 s and 0.2 s into the fourth. Coming round to the start is
  // not logged as an end.
  EXPECT_NEAR(s.playbackTime(), 0.2, 1e-5);
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(g.audio.count(AudioEventKind::Stop, "Speaker"), 1u);
  EXPECT_EQ(g.audio.count(AudioEventKind::End), 0u);
}

TEST(AudioSource, OneShotsPlayOnTopAndStopWithTheSource) {
  AudioGame g;
  AudioSource& s = g.speaker();
  s.play();
  s.playOneShot(g.clip("tune"), 0.5f);
  s.playOneShot(g.clip("tune"));
  EXPECT_EQ(g.audio.voiceCount(), 3u);
  EXPECT_EQ(g.audio.count(AudioEventKind::OneShot, "Speaker", "tune"), 2u);
  // Event 0 is the clip's own play, so event 1 is the first one-shot.
  EXPECT_FLOAT_EQ(g.audio.events()[1].volume, 0.5f);

  g.seconds(0.6);  // the clip ends; the one-shots go on, and do not count as the clip playing
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(g.audio.voiceCount(), 2u);

  s.stop();
  EXPECT_EQ(g.audio.voiceCount(), 0u);
  // Each one-shot cut off gets its own stop event.
  EXPECT_EQ(g.audio.count(AudioEventKind::Stop, "Speaker", "tune"), 2u);

  // A one-shot alone ends by itself.
  s.playOneShot(g.clip("beep"));
  g.seconds(0.5);
  EXPECT_EQ(g.audio.voiceCount(), 0u);
}

TEST(AudioSource, PauseHoldsThePlaceAndUnPauseGoesOn) {
  AudioGame g;
  AudioSource& s = g.speaker();
  s.play();
  g.seconds(0.2);
  s.pause();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(s.isPaused());
  // The pause lasts longer than the whole clip, so time that leaked in would have ended it.
  g.seconds(1.0);
  EXPECT_TRUE(s.isPaused());
  EXPECT_NEAR(s.playbackTime(), 0.2, 1e-6);
  s.unPause();
  EXPECT_TRUE(s.isPlaying());
  // The place goes from 0.2 s to 0.4 s, still inside the clip; the next 0.1 s reaches its end.
  g.seconds(0.2);
  EXPECT_TRUE(s.isPlaying());
  g.seconds(0.1);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(g.audio.count(AudioEventKind::Pause), 1u);
  EXPECT_EQ(g.audio.count(AudioEventKind::Resume), 1u);
}

TEST(AudioSource, SoundKeepsRealTimeWhenTheGameClockStops) {
  AudioGame g;
  g.speaker().play();
  // A time scale of 0 freezes game time, yet the five frames still carry the sound to its end.
  g.engine.clock().timeScale = 0;
  g.seconds(0.5);
  EXPECT_FALSE(g.speaker().isPlaying());
}

TEST(AudioSource, PlayOnAwakeStartsEachTimeTheSourceComesOn) {
  AudioGame g(R"(, "playOnAwake": true)");
  AudioSource& s = g.speaker();
  // Loading the scene is enough to start it; no frame has been run yet.
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(g.audio.count(AudioEventKind::Play, "Speaker"), 1u);

  // Going inactive stops it; coming back plays it again.
  s.object().setActive(false);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(g.audio.count(AudioEventKind::Stop, "Speaker"), 1u);
  s.object().setActive(true);
  EXPECT_TRUE(s.isPlaying());
  s.setEnabled(false);
  s.setEnabled(true);
  // Three starts: the load, the object becoming active again and the component being enabled
  // again.
  EXPECT_EQ(g.audio.count(AudioEventKind::Play, "Speaker"), 3u);
}

TEST(AudioSource, WithoutPlayOnAwakeNothingPlaysAtStart) {
  AudioGame g;
  g.frames(2);
  EXPECT_FALSE(g.speaker().isPlaying());
  EXPECT_TRUE(g.audio.events().empty());
}

TEST(AudioSource, AnInactiveOrClipLessSourcePlaysNothing) {
  AudioGame g;
  AudioSource& s = g.speaker();
  s.object().setActive(false);
  s.play();
  EXPECT_FALSE(s.isPlaying());
  // Playing on an inactive object is reported with the object's name.
  EXPECT_NE(g.lastError().find("Speaker"), std::string::npos);

  s.object().setActive(true);
  // An empty clip is allowed: play() does nothing and leaves no event.
  s.clip = {};
  s.play();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(g.audio.events().empty());
}

TEST(AudioSource, ASceneLoadStopsTheOldScenesSounds) {
  AudioGame g(R"(, "loop": true)");
  g.speaker().play();
  ASSERT_TRUE(g.load(R"({"objects": []})"));
  EXPECT_EQ(g.audio.voiceCount(), 0u);
  // The event can still be found under the source's name after its scene has gone.
  EXPECT_EQ(g.audio.count(AudioEventKind::Stop, "Speaker"), 1u);
}

TEST(AudioSystem, VolumesReachTheDevice) {
  AudioGame g(R"(, "volume": 0.8)");
  auto device = std::make_unique<FakeDevice>();
  FakeDevice& d = *device;
  g.audio.setGlobalVolume(0.25f);
  g.audio.setDevice(std::move(device));
  EXPECT_FLOAT_EQ(d.master, 0.25f);  // a device put in later still hears the global volume

  AudioSource& s = g.speaker();
  s.play();
  s.playOneShot(g.clip("tune"), 0.5f);
  ASSERT_EQ(d.volumes.size(), 2u);
  // The voice gets its source's volume alone; the global 0.25 goes to the device separately as the
  // master volume.
  EXPECT_FLOAT_EQ(d.volumes.begin()->second, 0.8f);
  // A one-shot's own scale is multiplied by the source's volume: 0.5 x 0.8 = 0.4.
  EXPECT_FLOAT_EQ(d.volumes.rbegin()->second, 0.4f);

  // The sound switch mutes everything at once, and the level is kept as set.
  g.audio.setGlobalVolume(0);
  EXPECT_FLOAT_EQ(d.master, 0.0f);
  // Too high a value is held at 1.
  g.audio.setGlobalVolume(7);
  EXPECT_FLOAT_EQ(g.audio.globalVolume(), 1.0f);
  EXPECT_FLOAT_EQ(d.master, 1.0f);

  // A source's own volume, changed while it plays, follows on the next frame.
  s.volume = 0.3f;
  // The new volume reaches the device when a frame runs, and the one-shot keeps its scale: 0.3 x
  // 0.5 = 0.15.
  g.frames(1);
  EXPECT_FLOAT_EQ(d.volumes.begin()->second, 0.3f);
  EXPECT_FLOAT_EQ(d.volumes.rbegin()->second, 0.15f);

  s.stop();
  EXPECT_TRUE(d.volumes.empty());
  EXPECT_EQ(d.calls.front(), "play sounds/beep.wav");
}

TEST(AudioSystem, TheGlobalVolumeOutlivesSceneLoads) {
  AudioGame g;
  g.audio.setGlobalVolume(0);
  ASSERT_TRUE(g.load(R"({"objects": []})"));
  EXPECT_FLOAT_EQ(AudioSystem::of(g.engine).globalVolume(), 0.0f);
}

}  // namespace
