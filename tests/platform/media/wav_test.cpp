/*
 * Checks the WAV header reader on files made in memory: good ones must give the right format and
 * length, and damaged ones must throw WavError with a matching reason.
 */
#include "platform/media/wav.h"

#include <gtest/gtest.h>


#include "wav_maker.h"

using namespace platform;
using media_test::makeWav;
using media_test::WavShape;

namespace {

TEST(WavHeader, ReadsThePcmFormatAndDuration) {
  WavShape w;
  w.channels = 2;
  w.sampleRate = 22050;
  w.frames = 11025;
  // The data chunk starts at byte 36, after 12 bytes of RIFF header and 24 of format chunk; the
  // extra chunk is put in there.
  std::string file = makeWav(w);
  // A chunk the reader does not know (an odd size, so padded) before the samples.
  std::string withList = file.substr(0, 36) + "LIST" + std::string("\x03\0\0\0abc\0", 8) + file.substr(36);
  for (const std::string& bytes : {file, withList}) {
    WavFormat f = readWavHeader(bytes);
    EXPECT_EQ(f.channels, 2);
    EXPECT_EQ(f.sampleRate, 22050);
    EXPECT_EQ(f.bitsPerSample, 16);
    EXPECT_EQ(f.frameCount, 11025u);
    // 11025 frames at 22050 per second. The extra chunk must not change this.
    EXPECT_DOUBLE_EQ(f.durationSeconds(), 0.5);
  }
}

struct BadWav {
  const char* what;
  std::string bytes;
  const char* message;  // part of the error
};

TEST(WavHeader, DamagedFilesAreRefusedWithTheReason) {
  // The default shape: one channel, 16 bits, 1000 frames, so 2000 bytes of samples after a 44-byte
  // header.
  std::string good = makeWav({});
  WavShape floatShape;
  floatShape.formatTag = 3;
  floatShape.bits = 32;
  WavShape silent;
  silent.frames = 0;
  std::string badBlock = good;
  badBlock[32] = 7;  // frame size that does not fit one 16-bit channel

  // Cutting at 24 leaves 4 of the format chunk's 16 bytes; cutting at 36 ends just before the data
  // chunk. The changed frame size was 2.
  const BadWav cases[] = {
      {"empty", "", "not a RIFF"},
      {"shorter than the header", good.substr(0, 10), "not a RIFF"},
      {"another container", "RIFX" + good.substr(4), "not a RIFF"},
      {"not a wave", good.substr(0, 8) + "AVI " + good.substr(12), "not a RIFF"},
      {"cut inside the format chunk", good.substr(0, 24), "truncated format"},
      {"cut before the samples", good.substr(0, 36), "no data"},
      {"cut inside the samples", good.substr(0, good.size() - 1), "truncated"},
      {"float samples", makeWav(floatShape), "not PCM"},
      {"no samples", makeWav(silent), "no samples"},
      {"frame size", badBlock, "frame size"},
  };
  for (const auto& c : cases) {
    try {
      readWavHeader(c.bytes);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const WavError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

}  // namespace
