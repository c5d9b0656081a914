/*
 * Builds small Ogg Vorbis files page by page and checks what the header reader gets from them. A
 * test takes the pages of a sound stream, changes them if it wants to, and joins them into bytes;
 * each page's checksum is worked out only at that last step. The reader must then return the rate,
 * channels and length, or throw SoundFileError with the right reason. A last test reads real sound
 * files from a folder named by an environment variable.
 */
#include "platform/media/ogg.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Ogg pages written by hand, the checksum included, so that every way a file
// can go wrong is a line of a table.
struct Page {
  // The Ogg header type bits: 1 for a page that continues a packet, 2 for the first page of a
  // stream, 4 for the last.
  unsigned flags = 0;
  // In Vorbis this is the number of sample frames complete by the end of the page, so the last
  // page gives the length of the sound.
  std::uint64_t granule = 0;
  std::uint32_t serial = 77;
  std::uint32_t sequence = 0;
  std::string body;
};

// The CRC that Ogg uses: highest bit first, starting from 0 and with no final inversion, so the
// common zip CRC-32 would not match.
std::uint32_t oggCrc(const std::string& bytes) {
  std::uint32_t crc = 0;
  for (unsigned char byte : bytes) {
    crc ^= static_cast<std::uint32_t>(byte) << 24;
    for (int k = 0; k < 8; ++k) crc = crc & 0x80000000u ? crc << 1 ^ 0x04c11db7u : crc << 1;
  }
  return crc;
}

// Lowest byte first, as Ogg and Vorbis store numbers: 22050 is 0x5622, so four bytes come out as
// 22 56 00 00.
std::string le(std::uint64_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>(v >> (8 * i) & 0xff));
  return s;
}

// Treats the body as one packet and writes its length as lacing values of up to 255: 400 bytes
// give 255 and 145. The number of values must fit in one byte, so a body may have at most 65,024
// bytes.
std::string write(const Page& p) {
  std::string lacing;
  std::size_t left = p.body.size();
  do {
    const std::size_t piece = left < 255 ? left : 255;
    lacing.push_back(static_cast<char>(piece));
    left -= piece;
    // A value under 255 ends the packet, so even an empty body gets one value, 0.
    if (piece < 255) break;
  } while (true);
  std::string page = "OggS" + std::string(1, '\0') + std::string(1, static_cast<char>(p.flags)) + le(p.granule, 8) +
                     le(p.serial, 4) + le(p.sequence, 4) + le(0, 4) + std::string(1, static_cast<char>(lacing.size())) +
                     lacing + p.body;
  // The checksum is taken while its own four bytes are zero, then written over them. They start at
  // 22, after the 4-byte mark, version, flags, 8-byte granule, serial and sequence.
  const std::string crc = le(oggCrc(page), 4);
  page.replace(22, 4, crc);
  return page;
}

std::string identification(int channels, std::uint32_t rate) {
  return std::string("\x01vorbis", 7) + le(0, 4) + std::string(1, static_cast<char>(channels)) + le(rate, 4) +
         le(0, 4) + le(64000, 4) + le(0, 4) + "\xb8\x01";
}

// A stream as an encoder lays it out: the identification page, a page of the
// other headers (no packet ends there for sound: granule 0), sound pages, the last.
std::vector<Page> stream(std::uint64_t frames, int channels = 1, std::uint32_t rate = 22050) {
  std::vector<Page> pages(4);
  pages[0] = {0x02, 0, 77, 0, identification(channels, rate)};
  pages[1] = {0, 0, 77, 1, std::string(400, 'c')};
  // Halfway through the sound: for 22050 frames this page says 11025 and the last one 22050.
  pages[2] = {0, frames / 2, 77, 2, std::string(300, 's')};
  pages[3] = {0x04, frames, 77, 3, std::string(200, 's')};
  return pages;
}

std::string join(const std::vector<Page>& pages) {
  std::string bytes;
  for (const Page& p : pages) bytes += write(p);
  return bytes;
}

TEST(OggHeader, ReadsTheRateChannelsAndLengthFromThePages) {
  struct Case {
    std::uint64_t frames;
    int channels;
    std::uint32_t rate;
    double seconds;
  };
  // The lengths are frames over rate, as in 33075 / 22050 = 1.5 s. The last case is the shortest
  // sound there can be, a single frame.
  for (const Case& c : {Case{33075, 1, 22050, 1.5}, Case{44100 * 16, 2, 44100, 16.0}, Case{1, 1, 8000, 1.0 / 8000}}) {
    SoundFormat f = readOggVorbisHeader(join(stream(c.frames, c.channels, c.rate)));
    EXPECT_EQ(f.channels, c.channels);
    EXPECT_EQ(f.sampleRate, static_cast<int>(c.rate));
    EXPECT_EQ(f.frameCount, c.frames);
    EXPECT_DOUBLE_EQ(f.durationSeconds(), c.seconds);
  }
  // A page on which no packet ends carries no position: the length is the last one given.
  std::vector<Page> pages = stream(22050);
  // A granule with all bits set is Ogg's mark for no position; taken as a number it would be an
  // enormous length.
  pages.insert(pages.begin() + 3, Page{0x01, ~std::uint64_t{0}, 77, 3, std::string(255, 's')});
  // The old last page has moved up one place and must be renumbered, or the reader would find two
  // pages numbered 3.
  pages[4].sequence = 4;
  EXPECT_EQ(readOggVorbisHeader(join(pages)).frameCount, 22050u);
}

TEST(OggHeader, DamagedFilesAreRefusedWithTheReason) {
  const std::string good = join(stream(22050));
  // Changes the pages before they are written, so their checksums are right and the reader gets as
  // far as the fault being tested.
  auto with = [](auto change) {
    std::vector<Page> pages = stream(22050);
    change(pages);
    return join(pages);
  };
  std::string flipped = good;
  flipped[good.size() - 50] ^= 0x20;  // one bit of the sound, the checksum left as it was
  // One damaged file: its label for failure messages, its bytes and a part of the error it must
  // cause.
  struct Bad {
    const char* what;
    std::string bytes;
    const char* message;
  };
  const Bad cases[] = {
      {"empty", "", "not an Ogg file"},
      {"a WAV file", "RIFF....WAVEfmt ", "not an Ogg file"},
      {"cut inside a page header", good.substr(0, 20), "cut short"},
      {"cut inside the last page", good.substr(0, good.size() - 1), "cut short"},
      {"cut after a whole page", good.substr(0, write(stream(22050)[0]).size() + write(stream(22050)[1]).size()),
       "before its last page"},
      {"a bit flipped", flipped, "checksum"},
      {"bytes after the last page", good + "junk", "after the last page"},
      {"another codec", with([](auto& p) { p[0].body = "OpusHead" + std::string(22, '\0'); }), "not an Ogg Vorbis"},
      {"no channels", with([](auto& p) { p[0].body = identification(0, 22050); }), "no channels"},
      {"no rate", with([](auto& p) { p[0].body = identification(1, 0); }), "rate"},
      {"a second stream", with([](auto& p) { p[2].serial = 78; }), "more than one stream"},
      {"a page missing", with([](auto& p) { p.erase(p.begin() + 2); }), "missing or out of order"},
      {"no first page", with([](auto& p) { p[0].flags = 0; }), "does not begin a stream"},
      {"no sound", with([](auto& p) { p[2].granule = 0; p[3].granule = 0; }), "no sound"},
      {"an impossible length", with([](auto& p) { p[3].granule = std::uint64_t{1} << 63; }), "impossible length"},
  };
  for (const Bad& c : cases) {
    // A file that is wrongly accepted is noted as a failure and the loop goes on, so one run
    // reports all the cases that go wrong.
    try {
      readOggVorbisHeader(c.bytes);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const SoundFileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

// The shipped sounds, as the encoder wrote them: every one is read, and the
// party music's length is what it was made to be (16 s, a whole loop).
TEST(OggHeader, EveryShippedSoundIsReadable) {
  const char* root = std::getenv("PARTY_ASSETS");
  if (!root) GTEST_SKIP() << "PARTY_ASSETS is not set";
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(root) / "sounds")) {
    if (entry.path().extension() != ".ogg") continue;
    // Binary mode keeps line-end translation from changing the bytes on platforms that do it.
    std::ifstream in(entry.path(), std::ios::binary);
    // The extra parentheses stop this from being read as the declaration of a function.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SoundFormat f;
    EXPECT_NO_THROW(f = readOggVorbisHeader(bytes)) << entry.path().filename();
    EXPECT_GT(f.durationSeconds(), 0.01) << entry.path().filename();
    if (entry.path().stem() == "bgs_party") {
      EXPECT_NEAR(f.durationSeconds(), 16.0, 0.01);
    }
    ++count;
  }
  // Without this, an empty folder or one with other file types would pass with nothing read.
  EXPECT_GT(count, 100);
}

}  // namespace
