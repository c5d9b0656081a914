// The mixer device on SDL's dummy sound driver (it plays in real time into
// nothing): what waits for the mixer to open, the global volume over every
// voice, looping, and a machine with no sound device.

#include "app/window/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/window/sdl_context.h"
#include "platform/media/audio_system.h"
#include "platform/media/ogg.h"
#include "platform/media/wav.h"
#include "support/probe.h"

namespace {

// A mono 16-bit tone of this many seconds.
std::string toneWav(double seconds) {
  const int rate = 22050;
  const auto frames = static_cast<std::uint32_t>(seconds * rate);
  std::string w;
  auto u32 = [&](std::uint32_t v) {
    // Low byte first, as RIFF wants, whatever the byte order of the machine.
    for (int i = 0; i < 4; ++i) w.push_back(static_cast<char>(v >> (8 * i) & 255));
  };
  auto u16 = [&](std::uint16_t v) {
    w.push_back(static_cast<char>(v & 255));
    w.push_back(static_cast<char>(v >> 8));
  };
  w += "RIFF";
  // The RIFF size leaves out its own 8 bytes: 36 for the rest of the 44-byte header plus two bytes
  // a frame. At 0.05 seconds that is 1102 frames (1102.5 cut down), 2204 bytes of data and a size
  // of 2240.
  u32(36 + frames * 2);
  w += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  w += "data";
  u32(frames * 2);
  // A square wave that flips every 25 frames, so 50 frames a cycle and 441 Hz at this rate. The
  // cast keeps the two's complement bits of -8000, which is what a signed 16-bit sample holds.
  for (std::uint32_t i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>((i / 25) % 2 ? 8000 : -8000));
  return w;
}

// Gives each test a game whose sounds live in memory and a mixer installed but not yet open. Each
// test calls open() itself, so it can first ask for sounds or change the driver.
class MixerAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      sdl = std::make_unique<app::SdlContext>(true);
    } catch (const std::runtime_error& e) {
      // The skip returns from SetUp, and the test body then does not run with a null mixer.
      GTEST_SKIP() << "SDL does not start here: " << e.what();
    }
    // Override priority wins over an SDL_AUDIODRIVER set in the environment. The driver is chosen
    // when the mixer opens, so the hint has to stand before open() and may still be changed until
    // then.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    game.files["sounds/short.wav"] = toneWav(0.05);
    game.files["sounds/long.wav"] = toneWav(2.0);
    // The files must be in the game before this, since clip() reads their headers.
    shortClip = clip("short");
    longClip = clip("long");
    mixer = app::installMixerAudio(game.engine);
    ASSERT_NE(mixer, nullptr);
  }
  void TearDown() override {
    game.engine.system<platform::AudioSystem>()->setDevice(nullptr);  // before the mixer closes
    sdl.reset();
    // The hint belongs to the whole process; left in place it would reach the tests that follow.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
  platform::AudioClip clip(const std::string& name) {
    platform::AudioClip c;
    c.name = name;
    c.path = "sounds/" + name + ".wav";
    c.format = platform::readWavHeader(game.files[c.path]);
    return c;
  }
  // Log lines holding this text.
  std::size_t linesWith(const std::string& text) const {
    std::size_t n = 0;
    // A line counts once however often it holds the text.
    for (const platform::LogLine& l : game.engine.log().lines()) n += l.text.find(text) != std::string::npos;
    return n;
  }
  // The volume SDL_mixer has on the voice's channel, 0 to 128, or -1 when the voice has none. The
  // check comes first because Mix_Volume takes channel -1 to mean all channels; the volume -1 only
  // asks and sets nothing.
  int volumeOf(platform::VoiceId voice) {
    int ch = mixer->channelOf(voice);
    return ch < 0 ? -1 : Mix_Volume(ch, -1);
  }

  testing_support::TestGame game;
  std::unique_ptr<app::SdlContext> sdl;
  // Borrowed: the fixture never deletes it, and it is not to be used once TearDown has taken the
  // device away.
  app::MixerAudio* mixer = nullptr;
  platform::AudioClip shortClip, longClip;
};

TEST_F(MixerAudioTest, SoundsAskedForBeforeTheMixerOpensStartWithIt) {
  EXPECT_EQ(game.engine.system<platform::AudioSystem>()->device(), mixer);
  // The long clip lasts 2 seconds and the short one 0.05, so the 80 ms wait below outlasts only
  // the short one. Voices 1 and 2 must survive it, the second still paused.
  mixer->play(1, longClip, 1, false);
  mixer->play(2, longClip, 1, true);
  mixer->play(3, longClip, 1, false);
  mixer->stop(3);
  mixer->play(4, shortClip, 1, false);
  mixer->pause(2);
  SDL_Delay(80);  // longer than the short clip: it would have ended by now
  ASSERT_TRUE(mixer->open(*sdl));
  EXPECT_GE(mixer->channelOf(1), 0);
  EXPECT_GE(mixer->channelOf(2), 0);
  EXPECT_EQ(Mix_Paused(mixer->channelOf(2)), 1);
  EXPECT_EQ(mixer->channelOf(3), -1) << "it was stopped while it waited";
  EXPECT_EQ(mixer->channelOf(4), -1) << "it would have ended while it waited";
}

TEST_F(MixerAudioTest, TheGlobalVolumeScalesEveryVoiceAtOnce) {
  ASSERT_TRUE(mixer->open(*sdl));
  mixer->play(1, longClip, 1.0f, true);
  mixer->play(2, longClip, 0.5f, true);
  struct Case {
    float master;
    int first, second;
  };
  // What is heard is 128 x master x the voice's own volume: at master 0.5 the second voice gets
  // 128 x 0.5 x 0.5 = 32. Going back to 1 after 0 shows that silence did not lose the voices' own
  // volumes.
  for (Case c : {Case{1, 128, 64}, Case{0.5f, 64, 32}, Case{0, 0, 0}, Case{1, 128, 64}}) {
    mixer->setMasterVolume(c.master);
    EXPECT_EQ(volumeOf(1), c.first) << "master " << c.master;
    EXPECT_EQ(volumeOf(2), c.second) << "master " << c.master;
  }
  mixer->setVolume(2, 0.25f);
  EXPECT_EQ(volumeOf(2), 32);
  // A voice started later is heard at the global volume too.
  mixer->setMasterVolume(0.5f);
  mixer->play(3, longClip, 1.0f, false);
  EXPECT_EQ(volumeOf(3), 64);
}

TEST_F(MixerAudioTest, ALoopingVoiceOutlastsItsClipAndAPlainOneEnds) {
  ASSERT_TRUE(mixer->open(*sdl));
  mixer->play(1, shortClip, 1, true);
  mixer->play(2, shortClip, 1, false);
  // Six times the clip's 50 ms, so the plain voice has ended and the looping one has started over.
  SDL_Delay(300);
  EXPECT_GE(mixer->channelOf(1), 0);
  EXPECT_EQ(mixer->channelOf(2), -1);
  mixer->stop(1);
  EXPECT_EQ(mixer->channelOf(1), -1);
  // Calls for voices that ended or never were change nothing.
  mixer->setVolume(2, 0.3f);
  mixer->pause(99);
  mixer->resume(99);
  mixer->stop(99);
}

TEST_F(MixerAudioTest, DecodedSoundsStayWithinTheBudgetAndNoPlayingOneGoes) {
  ASSERT_TRUE(mixer->open(*sdl));
  // The music loops on; then a stage's worth of other sounds, one after another.
  mixer->play(1, longClip, 1, true);
  const std::size_t music = mixer->decodedBytes();
  mixer->play(2, shortClip, 1, false);
  // The size is measured, not worked out from the file, since decoding may change the rate and the
  // channels.
  const std::size_t tone = mixer->decodedBytes() - music;
  ASSERT_GT(tone, 0u);
  // Room for the music and three tones: with six different tones to come, some have to be freed on
  // the way.
  const std::size_t budget = music + 3 * tone;
  mixer->setDecodedBudget(budget);
  std::vector<platform::AudioClip> others;
  for (int i = 0; i < 6; ++i) {
    game.files["sounds/tone" + std::to_string(i) + ".wav"] = toneWav(0.05);
    others.push_back(clip("tone" + std::to_string(i)));
  }
  platform::VoiceId voice = 10;
  for (const platform::AudioClip& c : others) {
    SDL_Delay(200);  // the sound before has ended, even on a busy machine
    // The voice number goes up in this call, so the checks below ask for voice - 1, the one just
    // started.
    mixer->play(voice++, c, 1, false);
    EXPECT_LE(mixer->decodedBytes(), budget) << c.name;
    EXPECT_GE(mixer->channelOf(voice - 1), 0) << c.name << " plays";
  }
  EXPECT_GE(mixer->channelOf(1), 0) << "the music plays on, never freed";
  // Over the budget while what plays needs it, and back within it once that ends.
  mixer->play(30, others[4], 1, false);
  mixer->play(31, others[5], 1, false);
  mixer->play(32, others[0], 1, false);
  mixer->play(33, others[1], 1, false);
  EXPECT_GE(mixer->channelOf(33), 0) << "read again, it plays";
  EXPECT_GT(mixer->decodedBytes(), budget) << "nothing that plays is freed";
  SDL_Delay(200);
  // By now the tones have ended and may be freed; the budget is checked again after one more sound
  // is started.
  mixer->play(34, others[2], 1, false);
  EXPECT_LE(mixer->decodedBytes(), budget);
  EXPECT_EQ(game.engine.log().errorCount(), 0u);
}

// The party music is streamed: it takes no decoded memory, loops, pauses and
// follows the volumes as a channel does, and a newer long clip takes over.
TEST_F(MixerAudioTest, ALongClipIsStreamedNotDecodedWhole) {
  // Long enough to be streamed, while the 2-second clip of the other tests gets a channel and is
  // decoded.
  game.files["sounds/music.wav"] = toneWav(9.0);
  game.files["sounds/other_music.wav"] = toneWav(12.0);
  const platform::AudioClip music = clip("music"), otherMusic = clip("other_music");
  mixer->play(1, music, 0.5f, true);
  mixer->pause(1);
  ASSERT_TRUE(mixer->open(*sdl));
  EXPECT_TRUE(mixer->isStreaming(1)) << "asked for before the mixer opened, it starts with it";
  EXPECT_EQ(Mix_PausedMusic(), 1) << "and it was paused meanwhile";
  EXPECT_EQ(mixer->decodedBytes(), 0u);
  EXPECT_EQ(mixer->channelOf(1), -1) << "it takes no channel";
  mixer->resume(1);
  EXPECT_EQ(Mix_PausedMusic(), 0);
  struct Case {
    float master, voice;
    int heard;
  };
  // The same product as for channels, read from the music's own volume: 128 x 0.5 x 0.5 = 32.
  for (Case c : {Case{1, 0.5f, 64}, Case{0.5f, 0.5f, 32}, Case{0, 0.5f, 0}, Case{1, 1, 128}}) {
    mixer->setMasterVolume(c.master);
    mixer->setVolume(1, c.voice);
    EXPECT_EQ(Mix_VolumeMusic(-1), c.heard) << c.master << " x " << c.voice;
  }
  mixer->play(2, shortClip, 1, false);
  EXPECT_TRUE(mixer->isStreaming(1)) << "a short sound plays beside it";
  EXPECT_GT(mixer->decodedBytes(), 0u);
  // SDL_mixer plays one piece of music at a time, so the new long clip ends the first voice.
  mixer->play(3, otherMusic, 1, true);
  EXPECT_FALSE(mixer->isStreaming(1));
  EXPECT_TRUE(mixer->isStreaming(3));
  // The pause state is shared by whatever music plays; a call for voice 1 passed straight on would
  // silence voice 3.
  mixer->pause(1);  // the voice that gave way: nothing changes
  EXPECT_EQ(Mix_PausedMusic(), 0);
  mixer->stop(3);
  EXPECT_FALSE(mixer->isStreaming(3));
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  EXPECT_EQ(game.engine.log().errorCount(), 0u);
}

// The shipped Ogg files play: the party music streamed, a click decoded.
TEST_F(MixerAudioTest, TheShippedOggSoundsPlay) {
  const char* root = std::getenv("PARTY_ASSETS");
  if (!root) GTEST_SKIP() << "PARTY_ASSETS is not set";
  auto shipped = [&](const std::string& name) {
    std::ifstream in(std::string(root) + "/sounds/" + name + ".ogg", std::ios::binary);
    platform::AudioClip c;
    c.name = name;
    c.path = "sounds/" + name + ".ogg";
    // The bytes go into the game's files first, as the header is read from there and the mixer is
    // given only the path.
    game.files[c.path] = std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    c.format = platform::readOggVorbisHeader(game.files[c.path]);
    return c;
  };
  ASSERT_TRUE(mixer->open(*sdl));
  mixer->play(1, shipped("bgs_party"), 1, true);
  mixer->play(2, shipped("click_a01"), 1, false);
  EXPECT_TRUE(mixer->isStreaming(1));
  EXPECT_GE(mixer->channelOf(2), 0);
  EXPECT_GT(mixer->decodedBytes(), 0u);
  EXPECT_EQ(game.engine.log().errorCount(), 0u);
}

TEST_F(MixerAudioTest, AMachineWithoutSoundRunsSilentlyWithOneInfoLine) {
  // Replaces the dummy driver of SetUp, which works because the mixer has not been opened yet.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
  // This voice is waiting when open() fails, and voice 2 below comes after the failure: neither
  // may end up with a channel.
  mixer->play(1, longClip, 1, true);
  EXPECT_FALSE(mixer->open(*sdl));
  EXPECT_FALSE(mixer->open(*sdl)) << "asked again, it stays silent";
  EXPECT_EQ(linesWith("no sound device"), 1u);
  EXPECT_EQ(game.engine.log().errorCount(), 0u);
  mixer->play(2, longClip, 1, false);
  EXPECT_EQ(mixer->channelOf(1), -1);
  EXPECT_EQ(mixer->channelOf(2), -1);
}

TEST_F(MixerAudioTest, AClipThatCannotBeReadIsOneErrorLine) {
  ASSERT_TRUE(mixer->open(*sdl));
  // The copy keeps a good format and only its path leads nowhere, so the failure comes when the
  // sound itself is read. It is played twice to show that the error is logged once, not once a
  // play.
  platform::AudioClip missing = shortClip;
  missing.name = "gone";
  missing.path = "sounds/gone.wav";
  mixer->play(1, missing, 1, false);
  mixer->play(2, missing, 1, false);
  EXPECT_EQ(linesWith("cannot read the sound 'gone'"), 1u);
  EXPECT_EQ(mixer->channelOf(1), -1);
}

}  // namespace
