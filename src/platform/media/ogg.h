#pragma once
// The length of an Ogg Vorbis file, read from its pages alone: the first
// page's identification header gives the channels and the rate, the last
// page's granule position the number of frames. Nothing is decoded. Every
// page is checked (its capture pattern, its sizes against the bytes that are
// there, its checksum), so a file cut short, padded or damaged is refused
// with what is wrong, and so is anything but one Vorbis stream.

#include <string_view>

#include "platform/media/sound_format.h"

namespace platform {

SoundFormat readOggVorbisHeader(std::string_view bytes);

}  // namespace platform
