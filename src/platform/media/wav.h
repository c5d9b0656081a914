#pragma once
// The header of a WAV file: uncompressed PCM in a RIFF container. Our sounds
// are made by the tools/ scripts, but a file can still arrive short or in
// another format, so every size is checked against the bytes that are there.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/media/sound_format.h"

namespace platform {

class WavError : public SoundFileError {
 public:
  explicit WavError(const std::string& what) : SoundFileError(what) {}
};

struct WavFormat : SoundFormat {
  int bitsPerSample = 0;         // 8, 16, 24 or 32
  std::uint64_t dataOffset = 0;  // where the samples start in the file
  std::uint64_t dataBytes = 0;
};

// Reads the header of a whole WAV file held in memory; throws WavError saying
// what is wrong (not RIFF, not PCM, truncated, no samples...).
WavFormat readWavHeader(std::string_view bytes);

}  // namespace platform
