// A sound file's header: read from its Ogg pages (or its RIFF chunks), or
// refused with what is wrong; never read past the bytes that are there.

#include "fuzz_support.h"
#include "platform/media/ogg.h"
#include "platform/media/wav.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz_support::text(data, size);
  for (auto read : {platform::readOggVorbisHeader, +[](std::string_view b) -> platform::SoundFormat {
                      return platform::readWavHeader(b);
                    }}) {
    try {
      const platform::SoundFormat f = read(bytes);
      // What is accepted is a sound: channels, a rate and a length.
      if (f.channels <= 0 || f.sampleRate <= 0 || f.frameCount == 0 || !(f.durationSeconds() > 0)) std::abort();
    } catch (const platform::SoundFileError&) {
    }
  }
  return 0;
}
