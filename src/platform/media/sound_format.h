#pragma once
// What the game needs to know of a sound file without decoding it: its
// channels, its rate and its length. Each file format has a header reader of
// its own (wav.h, ogg.h); a file that is not what it claims throws
// SoundFileError saying what is wrong.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform {

class SoundFileError : public std::runtime_error {
 public:
  explicit SoundFileError(const std::string& what) : std::runtime_error(what) {}
};

struct SoundFormat {
  int channels = 0;
  int sampleRate = 0;  // frames per second
  std::uint64_t frameCount = 0;

  double durationSeconds() const { return sampleRate > 0 ? double(frameCount) / sampleRate : 0.0; }
};

}  // namespace platform
