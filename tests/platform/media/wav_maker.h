#pragma once
// WAV files made in memory for the sound tests.

#include <cstdint>
#include <string>

namespace media_test {

inline void put16(std::string& s, std::uint32_t v) {
  s += static_cast<char>(v & 0xff);
  s += static_cast<char>((v >> 8) & 0xff);
}
inline void put32(std::string& s, std::uint32_t v) {
  put16(s, v & 0xffff);
  put16(s, v >> 16);
}

struct WavShape {
  int channels = 1;
  int sampleRate = 1000;
  int bits = 16;
  int formatTag = 1;  // 1 PCM, 3 float
  std::uint32_t frames = 1000;
};

// A whole file: RIFF header, a format chunk, a data chunk of silence.
inline std::string makeWav(const WavShape& w) {
  std::uint32_t block = static_cast<std::uint32_t>(w.channels * w.bits / 8);
  std::uint32_t dataBytes = w.frames * block;
  std::string s = "RIFF";
  put32(s, 36 + dataBytes);
  s += "WAVEfmt ";
  put32(s, 16);
  put16(s, static_cast<std::uint32_t>(w.formatTag));
  put16(s, static_cast<std::uint32_t>(w.channels));
  put32(s, static_cast<std::uint32_t>(w.sampleRate));
  put32(s, static_cast<std::uint32_t>(w.sampleRate) * block);
  put16(s, block);
  put16(s, static_cast<std::uint32_t>(w.bits));
  s += "data";
  put32(s, dataBytes);
  s.append(dataBytes, '\0');
  return s;
}

// A mono 16-bit clip of this many seconds at 1000 frames per second.
inline std::string makeWavSeconds(double seconds) {
  WavShape w;
  w.frames = static_cast<std::uint32_t>(seconds * 1000 + 0.5);
  return makeWav(w);
}

}  // namespace media_test
