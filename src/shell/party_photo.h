#pragma once
// The party photo: taken at the flash at the end of the gift stage, of the
// scene as it stands, 1280x720 whatever the screen, and kept with the last
// ones taken (platform/photo_album.h). The frame it takes is not held up:
// the photo is written meanwhile, and hangs on the home menu's wall after.

namespace platform {
class Engine;
}

namespace party {

inline constexpr const char* kLeftOutOfPhotos = "LeftOutOfPhotos";

void takePartyPhoto(platform::Engine& engine);

}  // namespace party
