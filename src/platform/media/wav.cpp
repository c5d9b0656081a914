/*
 * Finds the format and the samples of a WAV file by stepping from chunk to chunk. Format and data
 * may come in either order and other chunks are passed over; when one of the two is repeated, the
 * last counts. Both are required only after the walk, where the frame size from one chunk divides
 * the byte count from the other.
 */
#include "platform/media/wav.h"

#include <optional>

namespace platform {

namespace {

std::uint32_t u32(std::string_view b, std::size_t at) {
  auto byte = [&](std::size_t i) { return std::uint32_t(static_cast<unsigned char>(b[at + i])); };
  return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

std::uint16_t u16(std::string_view b, std::size_t at) {
  return std::uint16_t(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

}  // namespace

WavFormat readWavHeader(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
    throw WavError("not a RIFF WAVE file");

  std::optional<WavFormat> format;
  std::optional<std::uint64_t> dataOffset, dataBytes;
  // Chunks follow one another, each padded to an even size. Sizes are trusted
  // only as far as the bytes that are really there.
  std::uint64_t at = 12;
  // Positions have 64 bits, so adding a 32-bit size cannot wrap round; a skipped chunk that claims
  // to reach past the end just ends the loop.
  while (at + 8 <= bytes.size()) {
    std::string_view id = bytes.substr(at, 4);
    std::uint64_t size = u32(bytes, at + 4);
    std::uint64_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16 || body + 16 > bytes.size()) throw WavError("truncated format chunk");
      std::uint16_t tag = u16(bytes, body);
      if (tag == kFormatExtensible) {
        // The sub-format's first two bytes carry the real format tag.
        if (size < 40 || body + 40 > bytes.size()) throw WavError("truncated format chunk");
        tag = u16(bytes, body + 24);
      }
      if (tag != kFormatPcm) throw WavError("not PCM (format " + std::to_string(tag) + ")");
      WavFormat f;
      f.channels = u16(bytes, body + 2);
      f.sampleRate = static_cast<int>(u32(bytes, body + 4));
      int blockAlign = u16(bytes, body + 12);
      f.bitsPerSample = u16(bytes, body + 14);
      if (f.channels < 1 || f.channels > 8) throw WavError("bad channel count " + std::to_string(f.channels));
      // A rate beyond the range of int turns negative in the cast and fails the lower bound.
      if (f.sampleRate < 1 || f.sampleRate > 384000) throw WavError("bad sample rate " + std::to_string(f.sampleRate));
      if (f.bitsPerSample != 8 && f.bitsPerSample != 16 && f.bitsPerSample != 24 && f.bitsPerSample != 32)
        throw WavError("unsupported sample size " + std::to_string(f.bitsPerSample) + " bits");
      // Stereo at 16 bits must give 2 * 16 / 8 = 4 bytes a frame.
      if (blockAlign != f.channels * f.bitsPerSample / 8)
        throw WavError("frame size " + std::to_string(blockAlign) + " does not match the format");
      format = f;
    } else if (id == "data") {
      if (body + size > bytes.size()) throw WavError("truncated: the samples end before their declared size");
      dataOffset = body;
      dataBytes = size;
    }
    // An odd chunk has a padding byte that its size leaves out: a body of 5 bytes moves on by 6.
    at = body + size + (size & 1);
  }
  if (!format) throw WavError("no format chunk");
  if (!dataOffset) throw WavError("no data chunk");
  std::uint64_t frameBytes = std::uint64_t(format->channels) * format->bitsPerSample / 8;
  format->dataOffset = *dataOffset;
  format->dataBytes = *dataBytes;
  // Bytes short of a whole frame are not counted: 10 bytes at 4 a frame give 2 frames.
  format->frameCount = *dataBytes / frameBytes;
  if (format->frameCount == 0) throw WavError("no samples");
  return *format;
}

}  // namespace platform
